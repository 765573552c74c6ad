/*
 * Turns a CSV resource into the list of promoted games and looks up a game's store link by
 * platform. Load fetches the text and hands it to Parse, which makes one entry per row.
 */
#include "monetisation/CPVideoList.h"

#include "host/log/Log.h"
#include "host/resources/Resources.h"
#include "progress/CSVReader.h"

std::string CPVideoList::getUrl(int index, bool isAndroid) const {
  // A bad index reads as an empty link, which CPButton treats as a miss.
  if (index < 0 || index >= static_cast<int>(list.size())) return "";
  return isAndroid ? list[index].androidUrl : list[index].iosUrl;
}

CPVideoList CPVideoList::Parse(std::string_view text) {
  CPVideoList videos;
  for (const CSVRow& row : CSVReader::Parse(text)) {
    // A missing column becomes an empty string, so the row is still kept.
    auto cell = [&row](const char* column) {
      const auto it = row.find(column);
      return it == row.end() ? std::string() : it->second.Text();
    };
    videos.list.push_back({cell("name"), cell("iosUrl"), cell("androidUrl"), cell("videoClip")});
  }
  return videos;
}

CPVideoList CPVideoList::Load(std::string_view resource) {
  const auto text = Resources::Load(resource);
  // A resource that cannot be loaded gives an empty list without the log line.
  if (!text) return {};
  CPVideoList videos = Parse(*text);
  if (videos.list.empty()) Log::Line("promotion: the list \"" + std::string(resource) + "\" has no games");
  return videos;
}
