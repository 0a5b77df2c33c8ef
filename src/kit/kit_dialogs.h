#pragma once

// Dialogs of the kit and their fields: texts, numbers, checks, ranges, states, colours, radio groups, lists and tabs. Part of the kit (kit/kit.h);
// the conventions there apply: ids, texts, unknown ids.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/kit_program.h"

namespace borvane::kit {

// ---------------------------------------------------------------------------------------------------------
// Dialogs

enum class ShowMode {
  modeless,       // the other windows stay usable
  semi_modeless,  // application-modal but the call returns at once; events come through read_event
};

bool dialog_load(int dialog);    // idempotent: a loaded dialog keeps its field contents
bool dialog_reload(int dialog);  // back to the resource's contents (unloads first)
void dialog_unload(int dialog);
bool dialog_is_loaded(int dialog);
bool dialog_show(int dialog, ShowMode mode = ShowMode::semi_modeless);  // loads if needed
void dialog_hide(int dialog);
bool dialog_is_shown(int dialog);
void set_dialog_title(int dialog, const std::string& title);
// Width in dialog units (1.5 px each); narrowing cuts off what lies beyond.
void set_dialog_width_du(int dialog, int width_du);
Geometry dialog_geometry(int dialog);

// ---------------------------------------------------------------------------------------------------------
// Fields

// Edit text (Latin-1), or the caption of a label, button, check, radio button or group.
void put_string(int dialog, int field, const std::string& text);
std::string get_string(int dialog, int field);

// Numeric fields keep the exact value last put and return it unless the user edited the text. They show
// the kit conversion of the value (the field's descriptor, or the one given) without leading blanks.
void put_integer(int dialog, int field, int value);
Read<int> get_integer(int dialog, int field);
void put_real(int dialog, int field, float value, std::optional<std::string_view> descriptor = std::nullopt);
Read<float> get_real(int dialog, int field);
void put_double(int dialog, int field, double value,
                std::optional<std::string_view> descriptor = std::nullopt);
Read<double> get_double(int dialog, int field);

void put_check(int dialog, int field, bool on);
bool get_check(int dialog, int field);

// Ranges check typed input only; a put is never clamped. min > max means no check.
void set_range_integer(int dialog, int field, int min, int max);
void set_range_real(int dialog, int field, float min, std::optional<float> max);
void set_range_double(int dialog, int field, double min, std::optional<double> max);

void set_field_state(int dialog, int field, int state);  // FieldState values
int field_state(int dialog, int field);

void set_text_colour(int dialog, int field, std::optional<Rgb> colour);  // nullopt = default
void set_background(int dialog, int field, std::optional<Rgb> colour);   // nullopt = default

void put_progress(int dialog, int field, int value);
// Picture field size in pixels.
Size picture_size(int dialog, int field);

// ---------------------------------------------------------------------------------------------------------
// Choices. A radio group is named by its first button; positions are 1..n, 0 none.

void select_radio(int dialog, int member);
int get_radio(int dialog, int first);

void put_list(int dialog, int field, const std::vector<std::string>& items, int selected = 0);
void select_list(int dialog, int field, int position);
int get_list(int dialog, int field);

void put_drop_list(int dialog, int field, const std::vector<std::string>& items, int selected = 0);
void select_drop_list(int dialog, int field, int position);
int get_drop_list(int dialog, int field);

// Tree fields: the items of a menu resource, its submenus as headings. Choosing an item (a heading
// too) raises a push-button event of the dialog with value1 = the tree's id. The chosen item's id, 0 for
// none or a heading without an id.
int get_tree_selection(int dialog, int field);

// Tab fields: pages are dialog ids.
void select_tab(int dialog, int tab, int page);
int get_tab(int dialog, int tab);
void enable_tab(int dialog, int tab, int page, bool on);

}  // namespace borvane::kit
