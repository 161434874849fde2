// The PNG reader the tests use to check written screenshots.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
