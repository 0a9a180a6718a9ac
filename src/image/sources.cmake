list(APPEND CORE_SOURCES
    image/BankImage.cpp
)
