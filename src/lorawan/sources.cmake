list(APPEND CORE_SOURCES
    lorawan/LoRaAccessTexts.cpp
)
list(APPEND UI_SOURCES
    lorawan/ULoRa_Set_Access.cpp
)
