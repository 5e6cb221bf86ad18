// Renders every image sheet and sound clip the game loads into one assets folder.
#include <iostream>

#include "AssetGenerator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: trevolo_assetgen OUTPUT_DIR\n";
        return 2;
    }
    const auto errors = trevolo::art::generateAssets(argv[1]);
    for (const auto& e : errors)
        std::cerr << "trevolo_assetgen: " << e << "\n";
    return errors.empty() ? 0 : 1;
}
