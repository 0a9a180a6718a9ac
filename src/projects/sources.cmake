list(APPEND CORE_SOURCES
    projects/ProjectFolders.cpp
    projects/ProjectTexts.cpp
)
list(APPEND UI_SOURCES
    projects/UNew_Project.cpp
    projects/UOpenConf.cpp
)
