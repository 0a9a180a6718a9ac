list(APPEND CORE_SOURCES
    parameters/ParameterTexts.cpp
)
list(APPEND UI_SOURCES
    parameters/UParGen.cpp
)
