/*
 * Locates the profile directory and carries out the store operations on files inside it. Paths are
 * built by joining the directory, given a trailing slash, with a name that IsPlainFileName
 * accepted, so delete and export refuse names with separators or dot entries. Listing runs each
 * directory entry through IsListableProfile and sorts the result through ProfileList. Import
 * copies a source file in under its base name, and export copies a profile out. File system
 * failures come back as IoResult values or error texts.
 */
#include "ProfileStore.h"

#include "ProfileFile.h"
#include "TextRules.h"


namespace profile {
namespace {

std::string withTrailingSlash(std::string path) {
    // An empty path becomes "/". A path that already ends in '/' is kept, so applying this twice
    // adds nothing.
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path;
}

std::string_view trimWhiteSpace(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto begin = text.find_first_not_of(kWhiteSpace);
    if (begin == std::string_view::npos) {
        return {};
    }
    // find_last_not_of cannot fail here because at least one non-white character exists; "  a b
    // \n" gives "a b".
    return text.substr(begin, text.find_last_not_of(kWhiteSpace) - begin + 1);
}

} // namespace

std::string ResolveProfileDirectory(const platform::SettingsStore& settings,
                                    const DirectoryEnvironment& environment, platform::FileSystem& files) {
    std::string directory;
    const auto configured = settings.readValue(platform::SettingsRoot::Machine,
                                               platform::kPackageKey, kInsSourcePathValue);
    // A value of another type, or an empty text, falls back to the default place as if the key
    // were missing.
    if (configured && configured->type == platform::SettingValue::Type::String &&
        !configured->text.empty()) {
        directory = withTrailingSlash(configured->text);
    } else {
        // No key, or a key without a usable InsSourcePath: the default place.
        directory = withTrailingSlash(ResolveSystemDirectory(environment, files) + "/InsFiles");
    }
    // The trailing slash is dropped before the directories are created, so "/x/InsFiles/" is
    // passed as "/x/InsFiles", while "/" is passed as it is.
    files.makeDirectories(directory.size() > 1 ? directory.substr(0, directory.size() - 1)
                                               : directory);
    return directory;
}

std::vector<ProfileEntry> ScanProfiles(const std::string& directory, platform::FileSystem& files) {
    std::vector<ProfileEntry> found;
    const std::string base = withTrailingSlash(directory);
    // The checks use the joined path, while the entry keeps only the bare name.
    for (std::string& name : files.listDirectory(directory)) {
        if (auto description = IsListableProfile(base + name, files)) {
            found.push_back({std::move(name), std::move(*description)});
        }
    }
    // Sorting through ProfileList::assign gives exactly the order the editor's list uses.
    ProfileList sorted;
    sorted.assign(std::move(found));
    return sorted.entries();
}

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::string> ProfilePath(const std::string& directory, std::string_view name) {
    if (!IsPlainFileName(name)) {
        return std::nullopt;
    }
    return withTrailingSlash(directory) + std::string(name);
}

NewFileName NormaliseNewFileName(std::string_view text, const ProfileList& list) {
    NewFileName result;
    // This trim also removes newlines and carriage returns, unlike trimBlanks. For example, "
    // home " becomes "home.ins", and "x.INS" stays as it is.
    result.name = std::string(trimWhiteSpace(text));
    if (!endsWithNoCase(result.name, ".ins")) {
        result.name += ".ins";
    }
    // A name beginning with a dot would be a hidden file, never listed.
    if (!IsPlainFileName(result.name) || result.name.front() == '.' ||
        result.name.find_first_of("*?\r\n") != std::string::npos) {
        // Empty text becomes ".ins", which starts with a dot and so is refused here. Wildcards and
        // line breaks are refused too.
        result.verdict = NewFileName::Verdict::Invalid;
    } else if (list.contains(result.name)) {
        // The duplicate test ignores case, so "Home.ins" clashes with a listed "home.ins".
        result.verdict = NewFileName::Verdict::Duplicate;
    } else {
        result.verdict = NewFileName::Verdict::Accepted;
    }
    return result;
}

platform::IoResult DeleteProfileFile(const std::string& directory, std::string_view name, platform::FileSystem& files) {
    const auto path = ProfilePath(directory, name);
    if (!path) {
        return platform::IoResult::failure(
            std::string("not a file name of the profile directory: ").append(name));
    }
    return files.removeFile(*path);
}

ImportResult ImportProfileFile(const std::string& directory, const std::string& sourcePath,
                               const ProfileList& listed, platform::FileSystem& files) {
    ImportResult result;
    // The copy takes the source's base name, which must pass IsPlainFileName before anything is
    // read.
    result.name = platform::baseNameOf(sourcePath);
    if (!IsPlainFileName(result.name)) {
        result.error = "not a file that can be imported: " + sourcePath;
        return result;
    }
    // A listed name is refused as Duplicate without touching the file system. An unlisted file of
    // the same name is left for createFile to refuse.
    if (listed.contains(result.name)) {
        result.outcome = ImportResult::Outcome::Duplicate;
        return result;
    }
    const platform::FileSystem::ReadResult source = files.readFile(sourcePath);
    if (source.status != platform::FileSystem::ReadStatus::Ok) {
        result.error = source.error;
        return result;
    }
    const auto sourceStatus = files.status(sourcePath);
    // The new file keeps the source's permission bits; the 0777 mask drops the type and special
    // bits. When the status cannot be read, 0666 is used.
    const mode_t mode = sourceStatus ? (sourceStatus->mode & 0777) : 0666;
    if (const platform::IoResult created =
            files.createFile(withTrailingSlash(directory) + result.name, source.contents, mode);
        !created) {
        result.error = created.error;
        return result;
    }
    result.outcome = ImportResult::Outcome::Imported;
    return result;
}

platform::IoResult ExportProfileFile(const std::string& directory, std::string_view name,
                           const std::string& targetPath, platform::FileSystem& files) {
    const auto path = ProfilePath(directory, name);
    if (!path) {
        return platform::IoResult::failure(
            std::string("not a file name of the profile directory: ").append(name));
    }
    const platform::FileSystem::ReadResult source = files.readFile(*path);
    if (source.status != platform::FileSystem::ReadStatus::Ok) {
        return platform::IoResult::failure(source.error);
    }
    // The target path is used as given, with no name check, because export writes outside the
    // profile directory.
    return files.replaceFile(targetPath, source.contents);
}

} // namespace profile
