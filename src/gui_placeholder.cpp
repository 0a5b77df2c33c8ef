// Keeps borvane_gui a valid library while its folders are still empty.
namespace borvane::gui {
int placeholder() { return 0; }
}  // namespace borvane::gui
