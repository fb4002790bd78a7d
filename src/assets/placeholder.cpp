namespace escape { int assetsPlaceholder() { return 0; } }
