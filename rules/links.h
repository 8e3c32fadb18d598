#pragma once
// The program's fixed web and mail addresses, opened through the system's
// default programs. They are constants, not settings.

namespace skw::links {

inline constexpr const char* kGameMakerSite = "https://www.emberwatch.example/";
inline constexpr const char* kNetworkDomain = "gloamreach.example";
inline constexpr const char* kNetworkSite = "https://www.gloamreach.example/";
inline constexpr const char* kFanSiteDomain = "yarrowby.example";
inline constexpr const char* kFanSite = "https://www.yarrowby.example/";
inline constexpr const char* kRedesignerSite = "https://stockade.gloamreach.example/";
inline constexpr const char* kRedesignerMail = "mailto:quorrel@stockade.gloamreach.example";
inline constexpr const char* kCreatorSite = "https://morrowend.example/";
inline constexpr const char* kCreatorMail = "mailto:morrowend@morrowend.example";

}  // namespace skw::links
