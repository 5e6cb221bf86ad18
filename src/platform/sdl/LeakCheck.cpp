#include "platform/sdl/LeakCheck.h"

#if defined(__SANITIZE_ADDRESS__)
#define TREVOLO_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TREVOLO_LEAK_CHECK 1
#endif
#endif

#ifdef TREVOLO_LEAK_CHECK
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

namespace trevolo::sdl {

void keepLibrariesForLeakCheck() {
#ifdef TREVOLO_LEAK_CHECK
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    // Only libraries already loaded: RTLD_NOLOAD loads nothing, RTLD_NODELETE pins it.
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace trevolo::sdl
