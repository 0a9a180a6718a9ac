list(APPEND CORE_SOURCES
    update/DevicePing.cpp
    update/UpdateScript.cpp
    update/UpdateTexts.cpp
)
list(APPEND UI_SOURCES
    update/UBoot.cpp
    update/ToolWaitDialog.cpp
)
