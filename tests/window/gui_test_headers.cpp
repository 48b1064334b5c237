// Empty on purpose: the target it belongs to exists to compile the toolkit's
// headers that every window test shares (see CMakeLists.txt).
