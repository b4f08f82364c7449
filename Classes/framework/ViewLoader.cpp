#include "framework/ViewLoader.h"

#include "engine/layout/LayoutReader.h"
#include "framework/BaseView.h"
#include "framework/Screens.h"

BaseView* readViewLayout(std::string_view file, std::string_view viewClass, engine::Node* (*create)()) {
    engine::LayoutReader reader;
    reader.registerLoader(viewClass, create);
    registerBarLoaders(reader);
    return dynamic_cast<BaseView*>(reader.read(file));
}
