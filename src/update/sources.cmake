list(APPEND CORE_SOURCES
    update/UpdateTexts.cpp
)
list(APPEND UI_SOURCES
    update/UBoot.cpp
)
