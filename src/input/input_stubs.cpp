// Routines of the input dialogs that are not built yet: each writes one debug line naming itself and
// does nothing visible, so the commands that reach them can be traced.

#include "input/input_sketches.h"
#include "input/pile_page.h"
#include "input/title_options_pages.h"
#include "input/tree_pages.h"
#include "kit/kit.h"

namespace borvane::input {
namespace {
void stub(const char* name) { kit::log_text(std::string("stub: ") + name); }
}  // namespace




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
