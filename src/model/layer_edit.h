#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/grid_palette.h"
#include "model/project.h"

// Editing the layer table as the soil-layer dialog does: inserting, appending and deleting whole
// layer records, the texts of the layer list, the states of its buttons, the parameter slots the
// dialog reads for a model, and the store of a null layer. Layer numbers are 1-based here, as the
// dialog and its list number them.
namespace borvane::model {

// Values of a layer inserted in front of another one.
inline constexpr const char* kInsertedLayerName = "New Layer Inserted";
inline constexpr std::int32_t kInsertedLayerColour = pack_rgb(224, 244, 246);
// Values of a layer appended at the bottom: a general rock of 5 MPa.
inline constexpr const char* kAppendedLayerName = "New Layer";
// Rock mass modulus Er-m (kPa) an appended layer starts with.
inline constexpr double kAppendedRockModulus = 480800.0;

// Inserts a layer in front of layer n (1..layer_count) with the inserted-layer values: the layers
// from n on move down one place as whole records, each p-multiplier staying with its position. The
// model is 121 (API clay) on a driven pile (installation 1), else 221 (FHWA clay), slot 3 then 0.5 or
// 0.55. Returns false, with nothing changed, for n outside 1..layer_count or a full table (50).
[[nodiscard]] bool insert_layer_record(LayerTable& layers, int n, std::int32_t installation_type);

// Gives layer n, just appended (n == layer_count, the caller raised the count), the appended-layer
// values: general rock (241) of 5 MPa, unit weight 20 kN/m3, Alpha 0.25, Beta 0.5, Ncr 2.5, Er-m
// 480800 kPa, Mu-m 0.25, colour n of the ten-colour palette in turn. The p-multiplier stays. Returns
// false, with nothing changed, unless 1 <= n == layer_count <= 50.
[[nodiscard]] bool init_appended_layer_record(LayerTable& layers, int n);

// Deletes layer n (1..layer_count): the layers below it move up one place as whole records, each
// p-multiplier staying with its position, and the count drops by one. Returns false, with nothing
// changed, for n outside 1..layer_count or when it is the only layer.
[[nodiscard]] bool delete_layer_record(LayerTable& layers, int n);

// The layer list's item of layer n: its number, blanks to the name's column, the name, cut to
// `width` characters. Layers 1 to 9 take one digit and five blanks, 10 to 50 two digits and three.
std::string layer_list_item(int n, const std::string& name, std::size_t width);

// Widths of the list's items: as the dialog fills it, and after an edit of the list.
inline constexpr std::size_t kLayerListFillWidth = 128;
inline constexpr std::size_t kLayerListEditWidth = 256;

// Which of the list's Add, Insert and Delete buttons a table of `count` layers allows: Add below 50
// layers, Insert from 1 to 49 (it needs a layer to go in front of), Delete from 2 layers on.
struct LayerButtonStates {
  bool add = false;
  bool insert = false;
  bool remove = false;
  friend bool operator==(const LayerButtonStates&, const LayerButtonStates&) = default;
};
LayerButtonStates layer_button_states(int count);

// Parameter slots (1-based) of model `code` as the layer dialog stores them: slots 3 to last_read
// come from the method panel's fields, slots last_read + 1 to 7 become 0. last_read is 2 (nothing
// read, nothing zeroed) for a model no method-list row names.
struct MethodSlots {
  int first_read = 3;
  int last_read = 2;
  int last_zeroed = 2;
  friend bool operator==(const MethodSlots&, const MethodSlots&) = default;
};
MethodSlots method_slots(std::int32_t code);

// Stores layer n (1..layer_count) as null material by its water state: dry, model 100 (air) with
// every slot 0; below the water table (water state 1), model 150 with unit weight 10 kN/m3 (water)
// and the other slots 0. Strength kind, the four default switches, both curve options and both
// limits become 0; name, thickness, colour, type and water state stay. Outside the table: nothing.
void store_null_layer(LayerTable& layers, int n);

}  // namespace borvane::model
