// Routines of the input dialogs that are not built yet: each writes one debug line naming itself and
// does nothing visible, so the commands that reach them can be traced.

#include "input/input_sketches.h"
#include "input/pile_page.h"
#include "input/title_options_pages.h"
#include "kit/kit.h"

namespace borvane::input {
namespace {
void stub(const char* name) { kit::log_text(std::string("stub: ") + name); }
}  // namespace




void draw_pile_length_sketch(const model::Project&, model::PlotBitmaps&) { stub("draw_pile_length_sketch"); }
void draw_pile_head_load_sketch(const model::Project&) { stub("draw_pile_head_load_sketch"); }
void draw_distributed_load_diagram(model::Project&) { stub("draw_distributed_load_diagram"); }
void show_stiffness_segment_fields(const model::Project&, int) { stub("show_stiffness_segment_fields"); }
void draw_stiffness_segments(const model::Project&, int) { stub("draw_stiffness_segments"); }


}  // namespace borvane::input
