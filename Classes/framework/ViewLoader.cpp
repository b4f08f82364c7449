/*
 * Registers the view's class and the wanted bars with a layout reader before reading, since the
 * file refers to them by name.
 */
#include "framework/ViewLoader.h"

#include "engine/layout/LayoutReader.h"
#include "framework/BaseView.h"
#include "framework/Screens.h"

BaseView* readViewLayout(std::string_view file, std::string_view viewClass, engine::Node* (*create)(),
                         BarLoaders bars) {
    engine::LayoutReader reader;
    reader.registerLoader(viewClass, create);
    registerBarLoaders(reader, bars);
    // A root that is no BaseView also yields null.
    return dynamic_cast<BaseView*>(reader.read(file));
}
