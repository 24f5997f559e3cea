#include "texts/catalogue.h"

#include <libintl.h>

namespace tumsvaldis {

namespace {

constexpr const char* kDomain = "tumsvaldis";

// The domain, its translations converted to UTF-8 from whatever set each catalogue is written in.
const char* Domain()
{
    static const char* const domain = [] {
        bind_textdomain_codeset(kDomain, "UTF-8");
        return kDomain;
    }();
    return domain;
}

} // namespace

std::string Tr(std::string_view text)
{
    // The empty key would find the catalogue's header.
    if (text.empty()) {
        return {};
    }
    const std::string key(text);
    return dgettext(Domain(), key.c_str());
}

void OpenCatalogue(const std::filesystem::path& folder)
{
    if (!folder.empty()) {
        bindtextdomain(Domain(), folder.c_str());
    }
}

} // namespace tumsvaldis
