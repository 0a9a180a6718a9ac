# Seams whose interfaces the core uses; their real implementations need no windows.
list(APPEND CORE_SOURCES
    platform/Clock.cpp
    platform/ProcessLauncher.cpp
)
list(APPEND UI_SOURCES
    platform/Dialogs.cpp
    platform/UrlOpener.cpp
    platform/HttpGetQt.cpp
)
