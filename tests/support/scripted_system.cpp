#include "support/scripted_system.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvantis {

void ScriptedSystem::installPackage() {
    for (const auto& entry : std::filesystem::directory_iterator(ORVANTIS_PACKAGE_DIR)) {
        if (entry.is_regular_file() && entry.path().extension() != ".EXE") {
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            disk.contents[entry.path().filename()] = bytes.str();
        }
    }
    for (const char* program : {"AT_ORV_1.EXE", "AT_ORV_2.EXE", "AT_ORV_3.EXE"}) {
        disk.contents[program] = "";
    }
}

std::string ScriptedSystem::environment(const std::string& name) const {
    return variables.contains(name) ? variables.at(name) : "";
}

std::optional<std::string> ScriptedSystem::findProgram(const std::string& name) const {
    return programs.contains(name) ? std::optional(name) : std::nullopt;
}

bool ScriptedSystem::run(const ChildProcess& child) {
    const auto program = programs.find(child.arguments.front());
    return program != programs.end() && program->second(child);
}

}  // namespace orvantis
