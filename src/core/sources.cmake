list(APPEND CORE_SOURCES
    core/XmlFile.cpp
    core/ReadFile.cpp
    core/FileWrite.cpp
    core/TableData.cpp
    core/RowCommands.cpp
)
