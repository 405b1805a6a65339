#pragma once
// The road points of the client's maps: two node links, the selected road
// point (-1 none), a counter and a name map of 37 buckets.
#include <cstdint>
#include <string>
#include <unordered_map>

class GxRoadPointSystemClient {
 public:
  static constexpr std::size_t kNameBuckets = 37;

  GxRoadPointSystemClient();
  virtual ~GxRoadPointSystemClient();
  GxRoadPointSystemClient(const GxRoadPointSystemClient&) = delete;
  GxRoadPointSystemClient& operator=(const GxRoadPointSystemClient&) = delete;

  std::int32_t GetSelectedIndex() const { return m_iSelected; }
  std::int32_t GetCounter() const { return m_iCounter; }
  std::size_t GetNameBuckets() const { return m_names.bucket_count(); }

 private:
  void* m_pFirstNode = nullptr;
  void* m_pLastNode = nullptr;
  std::int32_t m_iSelected = -1;
  std::int32_t m_iCounter = 0;
  std::unordered_map<std::u16string, std::int32_t> m_names;
};
