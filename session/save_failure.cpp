// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_failure.h"

#include "texts/catalogue.h"
#include "texts/format.h"

namespace tumsvaldis {

namespace {

// Composes the message for a failed save from two switches: FailedSaveText picks the sentence by
// file and puts the phrase that Reason picks by result into its {0}.
std::string Reason(SaveResult result)
{
    switch (result) {
    case SaveResult::ReadOnlyFile:
        return Tr("fails ir aizsargāts pret rakstīšanu");
    case SaveResult::NoPermission:
        return Tr("nav atļaujas rakstīt šajā mapē");
    case SaveResult::ReadOnlyDisk:
        return Tr("disks ir tikai lasāms");
    case SaveResult::DiskFull:
        return Tr("diskā nav vietas");
    case SaveResult::FolderInPlace:
        return Tr("faila vietā ir mape");
    case SaveResult::AnotherUsersEntry:
        return Tr("faila vietā ir cita lietotāja fails");
    // These results have no phrase of their own and share the general one below. Without a default
    // label, a compiler that checks enum switches can point out a result added later.
    case SaveResult::Saved:
    case SaveResult::Kept:
    case SaveResult::OtherFailure:
        break;
    }
    return Tr("diska kļūda");
}

} // namespace

std::string FailedSaveText(SavedFile file, SaveResult result)
{
    switch (file) {
    case SavedFile::Profile:
        return Format(Tr("Profilu neizdevās saglabāt: {0}."), Reason(result));
    case SavedFile::History:
        return Format(Tr("Sezonu vēsturi neizdevās saglabāt: {0}."), Reason(result));
    // Leaves the switch for the last return, so the function returns a text on every path.
    case SavedFile::LeaderRecord:
        break;
    }
    return Format(Tr("Rekordu neizdevās saglabāt: {0}."), Reason(result));
}

} // namespace tumsvaldis
