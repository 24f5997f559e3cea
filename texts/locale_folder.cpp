// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/locale_folder.h"

#include <system_error>

namespace tumsvaldis {

namespace fs = std::filesystem;

namespace {

bool Inside(const fs::path& folder, const fs::path& tree)
{
    const fs::path relative = folder.lexically_normal().lexically_relative(tree.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace

fs::path LocaleFolderFor(const fs::path& programFolder, const LocalePlaces& places)
{
    if (Inside(programFolder, places.buildTree)) {
        return places.buildLocale;
    }
    return (programFolder / places.installedFromProgram).lexically_normal();
}

fs::path ProgramLocaleFolder()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    // The link names the program by its real path, so the build tree is compared by its own; a
    // build tree that cannot be resolved holds no program.
    const fs::path buildTree = fs::weakly_canonical(TUMSVALDIS_BUILD_TREE, error);
    return LocaleFolderFor(program.parent_path(),
        {buildTree, TUMSVALDIS_BUILD_LOCALE, TUMSVALDIS_INSTALLED_LOCALE_FROM_PROGRAM});
}

} // namespace tumsvaldis
