list(APPEND CORE_SOURCES
    lorawan/LoRaAccessTexts.cpp
    lorawan/LoRaAccessDocument.cpp
    lorawan/LoRaAccessCheck.cpp
    lorawan/PayloadCheck.cpp
)
list(APPEND UI_SOURCES
    lorawan/ULoRa_Set_Access.cpp
)
