/*
 * Reads files out of a compiled HTML Help archive through chmlib. The constructor's handle is kept
 * for the object's lifetime, and each query checks it first, so a failed open gives an empty set,
 * false or nothing.
 */
#include "viewer/chm_archive.h"

#include <chm_lib.h>
#include <vector>

namespace tumsvaldis::viewer {

namespace {

int CollectPath(chmFile* /*file*/, chmUnitInfo* unit, void* paths)
{
    static_cast<std::set<std::string>*>(paths)->insert(unit->path);
    return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

// unique_ptr skips its deleter for a null pointer, so a failed open closes nothing.
void ChmArchive::Close::operator()(chmFile* file) const { chm_close(file); }

ChmArchive::ChmArchive(const std::string& path)
    : file_(chm_open(path.c_str()))
{ }

std::set<std::string> ChmArchive::FilePaths() const
{
    std::set<std::string> paths;
    if (file_) {
        chm_enumerate(file_.get(), CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, CollectPath, &paths);
    }
    return paths;
}

bool ChmArchive::Holds(const std::string& path) const
{
    chmUnitInfo unit {};
    return file_ && chm_resolve_object(file_.get(), path.c_str(), &unit) == CHM_RESOLVE_SUCCESS;
}

std::optional<std::string> ChmArchive::Read(const std::string& path) const
{
    chmUnitInfo unit {};
    if (!file_ || chm_resolve_object(file_.get(), path.c_str(), &unit) != CHM_RESOLVE_SUCCESS) {
        return std::nullopt;
    }
    std::vector<unsigned char> content(unit.length);
    const LONGUINT64 read
        = chm_retrieve_object(file_.get(), &unit, content.data(), 0, static_cast<LONGINT64>(unit.length));
    // A short read gives nothing instead of a truncated file; an empty file reads 0 of 0 bytes and
    // gives an empty string.
    if (read != unit.length) {
        return std::nullopt;
    }
    return std::string(content.begin(), content.end());
}

} // namespace tumsvaldis::viewer
