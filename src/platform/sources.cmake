# Seams whose interfaces the core uses; their real implementations need no windows.
list(APPEND CORE_SOURCES
    platform/Clock.cpp
    platform/IcmpEcho.cpp
    platform/ProcessLauncher.cpp
    platform/StartProgram.cpp
)
list(APPEND UI_SOURCES
    platform/Dialogs.cpp
    platform/UrlOpener.cpp
    platform/HttpGetQt.cpp
)
if(WIN32)
    # The echo request of the update window uses the IP helper library.
    link_libraries(iphlpapi ws2_32)
endif()
