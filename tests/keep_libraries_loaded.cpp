// Linked into sanitized programs. What a graphics driver keeps would look leaked once the driver was unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }
