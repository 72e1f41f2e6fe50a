// Uses the engine layer and the platform through their include folders, and prints where the
// build put its generated resources, which the check expects inside the included build's folder.

#include <cstdio>
#include <string>

#include "kivo/core/tools/persistentdata/SerializationUtility.h"
#include "platform/app/Engine.h"

int main() {
    const std::string text = Kivo::Core::Tools::PersistentData::SerializationUtility<int>::GetSerializer()(42);
    const Platform::EngineOptions options;
    std::printf("stored %s\ngenerated %s\n", text.c_str(), options.generatedResourcesPath.string().c_str());
    return text == "42" ? 0 : 1;
}
