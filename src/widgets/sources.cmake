list(APPEND UI_SOURCES
    widgets/HeaderStrip.cpp
    widgets/ColumnGrid.cpp
    widgets/WrappingCheckBox.cpp
)
