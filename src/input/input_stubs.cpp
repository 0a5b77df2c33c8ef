// Routines of the input dialogs that are not built yet: each writes one debug line naming itself and
// does nothing visible, so the commands that reach them can be traced.

#include "input/input_sketches.h"
#include "input/layer_list_editing.h"
#include "input/layer_page.h"
#include "input/pile_page.h"
#include "input/title_options_pages.h"
#include "input/tree_pages.h"
#include "kit/kit.h"

namespace borvane::input {
namespace {
void stub(const char* name) { kit::log_text(std::string("stub: ") + name); }
}  // namespace


void fill_layer_page(const model::Project&, const model::ProgramState&) { stub("fill_layer_page"); }
void read_layer_page(model::Project&, int) { stub("read_layer_page"); }
void show_layer_on_page(const model::Project&, model::ProgramState&, int) { stub("show_layer_on_page"); }
int selected_layer() { return kit::get_list(120, 1005); }
void setup_layer_page_for_type(const LayerPageValues&) { stub("setup_layer_page_for_type"); }

void init_appended_layer(model::Project&, int) { stub("init_appended_layer"); }
void insert_layer(model::Project&, int) { stub("insert_layer"); }
void delete_layer(model::Project&, int) { stub("delete_layer"); }
void refresh_layer_list_after_add(const model::Project&, int) { stub("refresh_layer_list_after_add"); }
void refresh_layer_list_after_insert(const model::Project&, int) { stub("refresh_layer_list_after_insert"); }
void refresh_layer_list_after_delete(const model::Project&, int) { stub("refresh_layer_list_after_delete"); }
void choose_layer_colour(model::Project&, int) { stub("choose_layer_colour"); }



void handle_tree_selection(model::Project&, model::ProgramState&, const model::EventMessage&) {
  stub("handle_tree_selection");
}
void read_pile_length_page(model::Project&) { stub("read_pile_length_page"); }
void read_top_connection_page(model::Project&) { stub("read_top_connection_page"); }
void read_stiffness_segments_page(model::Project&) { stub("read_stiffness_segments_page"); }
void read_cyclic_load_page(model::Project&) { stub("read_cyclic_load_page"); }
void read_distributed_load_page(model::Project&) { stub("read_distributed_load_page"); }
void read_group_effect_page(model::Project&) { stub("read_group_effect_page"); }

void draw_pile_length_sketch(const model::Project&) { stub("draw_pile_length_sketch"); }
void draw_pile_head_load_sketch(const model::Project&) { stub("draw_pile_head_load_sketch"); }
void draw_distributed_load_diagram(const model::Project&) { stub("draw_distributed_load_diagram"); }


}  // namespace borvane::input
