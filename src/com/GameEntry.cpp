// The game's entry point for the app and the driver (filled in by the shell).
namespace escape {
int gameVersion() { return 1; }
}
