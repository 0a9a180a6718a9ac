list(APPEND CORE_SOURCES
    parameters/LoRaBands.cpp
    parameters/ParGenCheck.cpp
    parameters/ParGenDocument.cpp
    parameters/ParameterTexts.cpp
)
list(APPEND UI_SOURCES
    parameters/CollapsiblePanel.cpp
    parameters/UParGen.cpp
)
