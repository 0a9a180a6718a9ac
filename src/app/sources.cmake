list(APPEND CORE_SOURCES
    app/AppState.cpp
    app/Settings.cpp
    app/MainWindowTexts.cpp
    app/OptionsTexts.cpp
    app/RowCommandTexts.cpp
    app/VersionCheck.cpp
)
list(APPEND UI_SOURCES
    app/UCadrixeFirmWare.cpp
    app/MainWindowSteps.cpp
    app/StepEdeExport.cpp
    app/StepUpdateDevice.cpp
    app/Windows.cpp
    app/UAbout.cpp
    app/USoftOptions.cpp
)
