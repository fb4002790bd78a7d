namespace escape { int driverPlaceholder() { return 0; } }
