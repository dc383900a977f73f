// Placeholder translation unit so the game library has a body before the
// first game source lands.
namespace tessoFramework {
const char* libraryName() { return "tessogame"; }
}
