namespace escape { int sdlPlaceholder() { return 0; } }
