#pragma once
// What a surface is made of, for the impact effects: the kit's lookup reads TypeOfMaterial of the
// object a shot hits and spawns the effect listed for that number. Scene files give the material
// as its number, 0 to 9.
#include "engine/scene/FieldCodecs.h"
#include "kit/SurfaceMaterial.h"

class MaterialType : public iw::kit::SurfaceMaterial {
 public:
  enum class MaterialTypeEnum { Plaster = 0, Metall, Folliage, Rock, Wood, Brick, Concrete, Dirt, Glass, Water };
  static constexpr int kMaterialCount = 10;

  MaterialTypeEnum materialType() const { return static_cast<MaterialTypeEnum>(TypeOfMaterial); }
  void setMaterialType(MaterialTypeEnum type) { TypeOfMaterial = static_cast<int>(type); }

  static void reflect(iw::FieldList<MaterialType>& f);
};

// A material is read from its number and must be one of the ten.
template <>
struct iw::FieldCodec<MaterialType::MaterialTypeEnum> : iw::PlainCodec<MaterialType::MaterialTypeEnum> {
  static void load(const nlohmann::json& j, MaterialType::MaterialTypeEnum& v, iw::LoadContext& c);
  static void dump(const MaterialType::MaterialTypeEnum& v, nlohmann::json& out, iw::DumpContext& c) {
    iw::FieldCodec<int>::dump(static_cast<int>(v), out, c);
  }
};
