#pragma once
#include <string>

// Picks the folder the program keeps its saved progress in (the preference store's folder).
class DataFolder {
public:
    static constexpr const char* kOrganisation = "Quillmere";
    static constexpr const char* kApplication = "Rimshot";

    struct Choice {
        std::string folder;   // empty when there is none: the store then lives in memory
        std::string error;    // a folder asked for that cannot be one; the program exits with 2
        std::string warning;  // why there is no folder, when there is none and no error
    };

    // The folder given by --data-dir (empty: none given), which may not exist yet but must
    // not be something other than a folder; else the user's data folder for the game,
    // Quillmere/Rimshot/ under the XDG data home: $XDG_DATA_HOME when it is an absolute path,
    // else $HOME/.local/share (an empty or relative value is ignored, as the XDG base
    // directory rules say). Picking creates nothing; the store creates the folder.
    static Choice Pick(const std::string& dataDir);

private:
    static Choice Given(const std::string& dataDir);
    static Choice UsersOwn();
};
