#include "axialfe/ui/axialfe_views.h"

#include <cerrno>
#include <cstdint>
#include <string>

#include "axialfe/views/diagnostics.h"
#include "axialfe/views/input_echo.h"
#include "format/text_util.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "projectfile/file_io.h"

namespace borvane::axialfe::ui {

int show_input_file_viewer(gui::Services& services) {
  const std::string folder = kit::generated_files_folder();
  const std::string path = folder.empty() ? std::string() : folder + "/" + views::kInputEchoFileName;
  const projectfile::FileStatus status =
      path.empty() ? projectfile::FileStatus::failure(projectfile::FileStatus::Code::kWrite,
                                                        "the folder for generated files cannot be created")
                   : projectfile::write_file_atomically(path, views::input_echo_text(services.project));
  if (!status.ok()) {
    services.show_write_failure(path.empty() ? views::kInputEchoFileName : path, status);
    return 0;
  }
  kit::EditorOptions options;
  options.font_code = 4;  // "Courier New": the columns line up only in a fixed-pitch font
  options.font_points = 8;
  options.wrap = true;
  options.semi_modeless = false;
  const int window = kit::open_editor_window("Borvane Input File Viewer", {980, 700}, kit::Rgb{255, 255, 255},
                                             options);
  if (window > 0) kit::editor_load_file(window, path);
  return window;
}

void dump_bitmap_usage() {
  constexpr int kLastHandle = 50;
  kit::log_text("*** Current bitmap dimensions");
  std::int64_t total = 0;
  for (int handle = 1; handle <= kLastHandle; ++handle) {
    const kit::Size size = kit::bitmap_size(handle);
    if (size.width == 0 || size.height == 0) continue;
    kit::log_integer("Bitmap handle", handle);
    kit::log_integer("Bitmap width ", size.width);
    kit::log_integer("Bitmap height", size.height);
    total += std::int64_t{size.width} * 4 * std::int64_t{size.height};
  }
  kit::log_integer("Total bitmap memory usage", total);
  kit::log_text("*****************************");
}

void report_windows_error() {
  const int code = errno;  // first, before any call can change it
  const std::string text = views::system_error_text(code);
  kit::message_box(views::system_error_message(code, text), "Windows Error", kit::Buttons::ok, kit::Icon::none, 1);
  kit::log_integer("IWINERROR", code);
  kit::log_text(format::trim_trailing_blanks(text));
}

}  // namespace borvane::axialfe::ui
