list(APPEND CORE_SOURCES
    core/XmlFile.cpp
    core/TableData.cpp
    core/RowCommands.cpp
)
