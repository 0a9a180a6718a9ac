list(APPEND CORE_SOURCES
    core/XmlFile.cpp
)
