#pragma once

/// The weights that popups queue by. Only the heaviest is shown, and the others come back when it has closed.
namespace keeneye::weight {

inline constexpr int kOrdinary = 1;
/// The shop that a coin check opens: in front of the popup whose button asked for the coins.
inline constexpr int kShopForPayment = 2;
/// What the profile opens takes its place until it is closed.
inline constexpr int kOverProfile = 2;
/// What leads into a match.
inline constexpr int kAnnouncement = 3;
/// The claim of a quest day plays under the input lock, so it has to be seen.
inline constexpr int kRewardClaim = 4;
/// A warning explains why nothing happens, so it cannot wait its turn, not even behind a claim that has failed.
inline constexpr int kWarning = 5;

}  // namespace keeneye::weight
