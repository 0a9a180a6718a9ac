list(APPEND CORE_SOURCES
    bacnet/MasterAccessTexts.cpp
    bacnet/ObjectEditorTexts.cpp
    bacnet/UnitPickerTexts.cpp
    bacnet/EngineeringUnits.cpp
    bacnet/BACnetSlaveDocument.cpp
    bacnet/EdeExport.cpp
)
list(APPEND UI_SOURCES
    bacnet/UBACnetAccess.cpp
    bacnet/UImportEDEFile.cpp
    bacnet/UBACnet_Eng_Unit.cpp
    bacnet/UBACnetSlaveSetAccess.cpp
)
