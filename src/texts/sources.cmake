list(APPEND CORE_SOURCES
    texts/LangTable.cpp
)
