/*
 * Exposes the material to scene files as a property, so a loaded number goes through the setter,
 * and checks that number first.
 */
#include "combat/MaterialType.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

void MaterialType::reflect(iw::FieldList<MaterialType>& f) {
  f.property("TypeOfMaterial", &MaterialType::materialType, &MaterialType::setMaterialType);
}

void iw::FieldCodec<MaterialType::MaterialTypeEnum>::load(const nlohmann::json& j, MaterialType::MaterialTypeEnum& v,
                                                          iw::LoadContext& c) {
  int number = 0;
  iw::FieldCodec<int>::load(j, number, c);
  if (!j.is_number_integer()) return;  // reported as it was read
  // v is written only past this check, so a rejected number leaves the earlier material in place:
  // 9 becomes Water, 10 is an error.
  if (number < 0 || number >= MaterialType::kMaterialCount) {
    c.error(fmt::format("{} is not a material (0 Plaster to 9 Water)", number));
    return;
  }
  v = static_cast<MaterialType::MaterialTypeEnum>(number);
}
