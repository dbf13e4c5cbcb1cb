/*
 * Turns large amounts into short texts with a suffix for their power of one thousand. There are
 * two suffix schemes: GetExponentShort takes abbreviations from the table through GetExponent,
 * while To_aa_Notation uses K, M, B, T and then letters from GetEasyExponent. The first scales in
 * floating point, the second in Decimal so that truncation acts on exact base-ten digits.
 */
#include "core/values/Exponent.h"

#include <cmath>
#include <stdexcept>

#include "core/util/ArgumentException.h"
#include "core/util/Format.h"

namespace ZK {

namespace {

// Index k stands for 1000^k and pairs with the same index in kName: k = 4 is "T" and "Trillion",
// with digits 12. Moving an entry in one array alone would give powers the wrong name.
constexpr const char* kAbbr[Exponent::ExponentCount] = {
    "",    "K",   "M",   "B",   "T",   "Qn",  "Qt",  "Sx",  "Sp",  "Oc",  "No",  "Dc",  "Und",  "Dud",  "Trd",
    "Qtd", "Qnd", "Sxd", "Spd", "Ocd", "Nod", "Vig", "Unv", "Duv", "Trv", "Qtv", "Qnv", "Sxv",  "Spv",  "Ocv",
    "Nov", "Trg", "Unt", "Dut", "Trt", "Qtt", "Qnt", "Sxt", "Spt", "Oct", "Nvt", "Qug", "Unq",  "Duq",  "Trq",
    "Qtq", "Qnq", "Sxq", "Spq", "Ocq", "Nvq", "Qng", "Unu", "Duu", "Tru", "Qtu", "Qnu", "Sxu",  "Spu",  "Ocu",
    "Nvu", "Sxg", "Uns", "Dus", "Trs", "Qts", "Qns", "Sxs", "Sps", "Ocs", "Nvs", "Seg", "Unp",  "Dup",  "Trp",
    "Qtp", "Qnp", "Sxp", "Spp", "Ocp", "Nvp", "Ocg", "Uno", "Duo", "Tro", "Qto", "Qno", "Sxo",  "Spo",  "Oco",
    "Nvo", "Nog", "Unn", "Dun", "Trn", "Qtn", "Qnn", "Sxn", "Spn", "Ocn", "Nvn", "Cen", "Uncn", "Ducn",
};

constexpr const char* kName[Exponent::ExponentCount] = {
    "",
    "Thousand",
    "Million",
    "Billion",
    "Trillion",
    "Quadrillion",
    "Quintillion",
    "Sextillion",
    "Septillion",
    "Octillion",
    "Nonillion",
    "Decillion",
    "Undecillion",
    "Duodecillion",
    "Tredecillion",
    "Quattuordecillion",
    "Quindecillion",
    "Sexdecillion",
    "Septendecillion",
    "Octodecillion",
    "Novendecillion",
    "Vigintillion",
    "Unvigintillion",
    "Duovigintillion",
    "Trevigintillion",
    "Quattuorvigintillion",
    "Quinquavigintillion",
    "Sexvigintillion",
    "Septemvigintillion",
    "Octovigintillion",
    "Novemvigintillion",
    "Trigintillion",
    "Untrigintillion",
    "Duotrigintillion",
    "Tretrigintillion",
    "Quattuortrigintillion",
    "Quinquatrigintillion",
    "Sextrigintillion",
    "Septentrigintillion",
    "Octotrigintillion",
    "Noventrigintillion",
    "Quadragintillion",
    "Unquadragintillion",
    "Duoquadragintillion",
    "Trequadragintillion",
    "Quattuorquadragintillion",
    "Quinquaquadragintillion",
    "Sexquadragintillion",
    "Septenquadragintillion",
    "Octoquadragintillion",
    "Novenquadragintillion",
    "Quinquagintillion",
    "Unquinquagintillion",
    "Duoquinquagintillion",
    "Trequinquagintillion",
    "Quattuorquinquagintillion",
    "Quinquaquinquagintillion",
    "Sexquinquagintillion",
    "Septenquinquagintillion",
    "Octoquinquagintillion",
    "Novenquinquagintillion",
    "Sexagintillion",
    "Unsexagintillion",
    "Duosexagintillio",  // the stored spelling
    "Tresexagintillion",
    "Quattuorsexagintillion",
    "Quinquasexagintillion",
    "Sexsexagintillion",
    "Septensexagintillion",
    "Octosexagintillion",
    "Novensexagintillion",
    "Septuagintillion",
    "Unseptuagintillion",
    "Duoseptuagintillion",
    "Treseptuagintillion",
    "Quattuorseptuagintillion",
    "Quinquaseptuagintillion",
    "Sexseptuagintillion",
    "Septenseptuagintillion",
    "Octoseptuagintillion",
    "Novenseptuagintillion",
    "Octogintillion",
    "Unoctogintillion",
    "Duooctogintillion",
    "Treoctogintillion",
    "Quattuoroctogintillion",
    "Quinquaoctogintillion",
    "Sexoctogintillion",
    "Septenoctogintillion",
    "Octooctogintillion",
    "Novenoctogintillion",
    "Nonagintillion",
    "Unnonagintillion",
    "Duononagintillion",
    "Trenonagintillion",
    "Quattuornonagintillion",
    "Quinquanonagintillion",
    "Sexnonagintillion",
    "Septennonagintillion",
    "Octononagintillion",
    "Novennonagintillion",
    "Centillion",
    "Uncentillion",
    "Duocentillion",
};

// 10^k as the single-precision power the texts have always used.
float PowerOfTenF(int k) { return static_cast<float>(std::pow(10.0, static_cast<double>(k))); }

}  // namespace

const std::array<Exponent::ExponentName, Exponent::ExponentCount>& Exponent::Exponents() {
  static const std::array<ExponentName, ExponentCount> table = [] {
    std::array<ExponentName, ExponentCount> t;
    for (int k = 0; k < ExponentCount; ++k) t[k] = ExponentName{3 * k, kAbbr[k], kName[k]};
    return t;
  }();
  return table;
}

const Exponent::ExponentName& Exponent::Infinity() {
  static const ExponentName infinity{999, ".INF", "Infinity"};
  return infinity;
}

std::int32_t Exponent::GetDigitCount(std::int64_t value) {
  if (value == 0) return 1;
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  // The float cast does the rounding up: log10 of 9,999,995 becomes exactly 7, while 9,999,994
  // stays just below and counts 7 digits. Counting in double or by integer division would move the
  // point where GetExponentShort changes form.
  float log = static_cast<float>(std::log10(static_cast<double>(magnitude)));
  float count = log + 1.0f;
  return static_cast<std::int32_t>(std::floor(count));
}

std::string Exponent::To_aa_Notation(const Decimal& mantissa, std::int32_t power, const std::string& format) {
  int rank = 0;
  Decimal x;
  // Power 3 still reads plainly, so 1.5 gives "1500"; suffixes begin at power 4, where 1.5 becomes
  // 15 with K.
  if (power < 4) {
    x = mantissa * Decimal::FromFloat(PowerOfTenF(power));
  } else {
    rank = power / 3;
    x = mantissa * Decimal::FromFloat(PowerOfTenF(power % 3));
  }
  // Shifting three decimals in front of the point before truncating turns 12.3456 into 12.345.
  // Rounding instead would show 999.9996 as 1000 under the smaller suffix.
  x = (x * Decimal(1000)).Truncate().ShiftRight(3);
  std::string text = x.ToString(4);
  // The point and a minus sign count as characters, so "12.345" becomes "12.34".
  if (text.size() > 5) text.resize(5);
  if (rank == 0) return text;

  std::string suffix;
  switch (rank) {
    case 1:
      suffix = "K";
      break;
    case 2:
      suffix = "M";
      break;
    case 3:
      suffix = "B";
      break;
    case 4:
      suffix = "T";
      break;
    default:
      // Rank 5, powers 15 to 17, is "a" and rank 31 is "aa". Past rank 706, "zz", GetEasyExponent
      // throws.
      suffix = GetEasyExponent(rank - 5);
      break;
  }
  return Format(format, text, suffix);
}

std::string Exponent::To_aa_Notation(double mantissa, std::int32_t power, const std::string& format) {
  return To_aa_Notation(Decimal::FromDouble(mantissa), power, format);
}

const Exponent::ExponentName& Exponent::GetExponent(std::int32_t exponent) {
  if (exponent < 1) return Exponents()[0];
  // Integer division gives in-between powers the lower name: 6, 7 and 8 share entry 2, a million.
  // The highest index reached here is 308 / 3 = 102.
  if (exponent < ExponentMax) return Exponents()[exponent / 3];
  return Infinity();
}

std::string Exponent::GetEasyExponent(std::int32_t i) {
  if (i >= 0 && i < 26) return std::string(1, GetBase26Letter(i));
  if (i >= 26 && i < 702) {
    // The first letter steps back by one because the 26 single letters come before the pairs: 26
    // gives 0 and 0, "aa", and 52 gives 1 and 0, "ba".
    char buffer[2] = {GetBase26Letter(i / 26 - 1), GetBase26Letter(i % 26)};
    return std::string(buffer, 2);
  }
  throw ArgumentOutOfRangeException("i", std::to_string(i), "Must be between 0 and 701");
}

std::string Exponent::GetExponentShort(std::int32_t value, std::int32_t simpleBelowXdigits) {
  return GetExponentShort(static_cast<std::int64_t>(value), simpleBelowXdigits);
}

std::string Exponent::GetExponentShort(std::int64_t value, std::int32_t simpleBelowXdigits) {
  if (value == 0) return "0";
  // The comparison is strict: with a limit of 6, 12345 is grouped, while 123456 goes on to the
  // float form as 123.456 with K.
  if (GetDigitCount(value) < simpleBelowXdigits) return Format("{0:#,#}", value);
  return GetExponentShort(static_cast<float>(value), 0, "{0,6:#.#} {1}");
}

std::string Exponent::GetExponentShort(float value, std::int32_t exponent, const std::string& format) {
  // The logarithm of zero, NaN or infinity is not finite and could not be cast to an integer
  // below, so these values reach the format unscaled.
  if (value == 0.0f || !std::isfinite(value)) return Format(format, value, GetExponent(0).abbr);
  // Power of ten of the whole amount, then the power of one thousand below it.
  long long digits = static_cast<long long>(std::floor(std::log10(std::fabs(static_cast<double>(value))))) + exponent;
  long long group = digits > 0 ? digits / 3 : 0;
  // 1,234,567 with exponent 0 has digits 6 and group 2 and becomes 1.234567 with M; 1.5 with
  // exponent 10 has group 3 and becomes 15 with B.
  double scaled = static_cast<double>(value) * std::pow(10.0, static_cast<double>(exponent - 3 * group));
  // Capping at ExponentMax makes GetExponent return Infinity for larger powers and keeps the
  // narrowing to int in range.
  int rankDigits = group * 3 >= ExponentMax ? ExponentMax : static_cast<int>(group * 3);
  return Format(format, static_cast<float>(scaled), GetExponent(rankDigits).abbr);
}

}  // namespace ZK
