#pragma once
// One slot of the weapon shop: its caption, the value stored as the selected item, and its model.
#include "engine/core/Component.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Text.h"

class ItemAttributes : public iw::Component {
 public:
  iw::Handle<iw::Text> itemName;
  int itemIndex = 0;
  iw::Handle<iw::GameObject> itemObject;

  static void reflect(iw::FieldList<ItemAttributes>& f) {
    f.field("itemName", &ItemAttributes::itemName)
        .field("itemIndex", &ItemAttributes::itemIndex)
        .field("itemObject", &ItemAttributes::itemObject);
  }
};
