#pragma once

// A window whose texts come from the text table. Change_Language calls
// Set_Lang of every such window.
class LangWindow {
public:
    virtual ~LangWindow() = default;
    virtual void Set_Lang() = 0;
};
