// Keeps borvane_kit a valid library until the kit's own sources land.
namespace borvane::kit {
int placeholder() { return 0; }
}  // namespace borvane::kit
