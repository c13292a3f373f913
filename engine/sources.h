// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The published sources the methods, their coefficient tables and the
// design rules follow, in one table: the report lists them with their full
// titles and the user guide's list of sources holds the same entries.

#include <QCoreApplication>

#include <array>
#include <string_view>

namespace tarvik::depth {

struct SourceRow {
    std::string_view key; // how the code and the report cite it: "Aoki and Velloso (1975)"
    // "Aoki, N.; Velloso, D. A.": each author as surname, initials; an
    // institution by its name alone.
    std::string_view authors;
    std::string_view year;
    std::string_view title; // as published, in its own language
    // Where it appeared, in the two styles of reference the report writes:
    // author-year (English) and ABNT NBR 6023 (Portuguese, with the year).
    std::string_view publication;
    std::string_view publicationAbnt;
    // What this program takes from it, in English (translatable, context
    // "tarvik::depth::Sources"; a literal, so its data() ends with a null).
    std::string_view usedFor;
};

// UTF-8 texts. Titles and publications stay in their own language, as
// published; what each is used for is translated. Works this program takes
// values from only through another (the later F1 and F2 of Aoki-Velloso,
// Aoki 1985 and Aoki and Alonso 1991, through Cintra and Aoki 2010) are named
// in that one's row.
inline constexpr auto Sources = std::to_array<SourceRow>({
    {"Aoki and Velloso (1975)", "Aoki, N.; Velloso, D. A.", "1975",
     "An approximate method to estimate the bearing capacity of piles",
     "In: Proceedings of the 5th Pan-American Conference on Soil Mechanics and Foundation "
     "Engineering, Buenos Aires, vol. 1, pp. 367–376",
     "In: PANAMERICAN CONFERENCE ON SOIL MECHANICS AND FOUNDATION ENGINEERING, 5., 1975, Buenos "
     "Aires. Proceedings [...]. Buenos Aires: [s. n.], 1975. v. 1, p. 367-376",
     QT_TRANSLATE_NOOP("tarvik::depth::Sources",
                       "Aoki-Velloso method; K and α by soil; the 1975 F1 and F2")},
    {"Décourt and Quaresma (1978)", "Décourt, L.; Quaresma, A. R.", "1978",
     "Capacidade de carga de estacas a partir de valores de SPT",
     "In: Anais do 6º Congresso Brasileiro de Mecânica dos Solos e Engenharia de Fundações, "
     "Rio de Janeiro, vol. 1, pp. 45–53",
     "In: CONGRESSO BRASILEIRO DE MECÂNICA DOS SOLOS E ENGENHARIA DE FUNDAÇÕES, 6., 1978, Rio "
     "de Janeiro. Anais [...]. Rio de Janeiro: [s. n.], 1978. v. 1, p. 45-53",
     QT_TRANSLATE_NOOP("tarvik::depth::Sources", "Décourt-Quaresma method; C by soil")},
    {"Décourt (1982)", "Décourt, L.", "1982",
     "Prediction of the bearing capacity of piles based exclusively on N values of the SPT",
     "In: Proceedings of the 2nd European Symposium on Penetration Testing (ESOPT II), "
     "Amsterdam. Rotterdam: Balkema",
     "In: EUROPEAN SYMPOSIUM ON PENETRATION TESTING, 2., 1982, Amsterdam. Proceedings [...]. "
     "Rotterdam: Balkema, 1982",
     QT_TRANSLATE_NOOP("tarvik::depth::Sources",
                       "the cap on N in Décourt-Quaresma's shaft mean by pile type")},
    {"Décourt (1996)", "Décourt, L.", "1996", "Análise e projeto de fundações profundas: estacas",
     "In: Hachich, W. et al. (eds.), Fundações: teoria e prática. São Paulo: Pini, pp. 265–301",
     "In: HACHICH, W. et al. (ed.). Fundações: teoria e prática. São Paulo: Pini, 1996. "
     "p. 265-301",
     QT_TRANSLATE_NOOP(
         "tarvik::depth::Sources",
         "α and β of Décourt-Quaresma by pile type; the partial factors Rp/4 + Rl/1.3")},
    {"Teixeira (1996)", "Teixeira, A. H.", "1996", "Projeto e execução de fundações",
     "In: Anais do 3º Seminário de Engenharia de Fundações Especiais e Geotecnia (SEFE III), "
     "São Paulo, vol. 1, pp. 33–50",
     "In: SEMINÁRIO DE ENGENHARIA DE FUNDAÇÕES ESPECIAIS E GEOTECNIA, 3., 1996, São Paulo. "
     "Anais [...]. São Paulo: [s. n.], 1996. v. 1, p. 33-50",
     QT_TRANSLATE_NOOP(
         "tarvik::depth::Sources",
         "Teixeira method; α by soil and pile family, β by pile family; partial factors of bored "
         "piles")},
    {"Cintra and Aoki (2010)", "Cintra, J. C. A.; Aoki, N.", "2010",
     "Fundações por estacas: projeto geotécnico", "São Paulo: Oficina de Textos",
     "São Paulo: Oficina de Textos, 2010",
     QT_TRANSLATE_NOOP("tarvik::depth::Sources",
                       "worked examples; coefficient tables of the methods as transcribed; the "
                       "current F1 and F2 of Aoki-Velloso (Aoki 1985; Aoki and Alonso 1991, as "
                       "cited there)")},
    {"Velloso and Lopes (2010)", "Velloso, D. A.; Lopes, F. R.", "2010",
     "Fundações: fundações profundas", "vol. 2. São Paulo: Oficina de Textos",
     "São Paulo: Oficina de Textos, 2010. v. 2",
     QT_TRANSLATE_NOOP("tarvik::depth::Sources",
                       "coefficient tables of the methods as transcribed")},
    {"ABNT NBR 6122:2010", "Associação Brasileira de Normas Técnicas", "2010",
     "NBR 6122: Projeto e execução de fundações", "Rio de Janeiro: ABNT",
     "Rio de Janeiro: ABNT, 2010",
     QT_TRANSLATE_NOOP(
         "tarvik::depth::Sources",
         "the bored-pile limit 1.25·Rl (item 8.2.1.2); the characteristic resistance of a site "
         "(ξ1, ξ2); the factors of safety")},
    {"ABNT NBR 6122:2019", "Associação Brasileira de Normas Técnicas", "2019",
     "NBR 6122: Projeto e execução de fundações", "Rio de Janeiro: ABNT",
     "Rio de Janeiro: ABNT, 2019",
     QT_TRANSLATE_NOOP("tarvik::depth::Sources",
                       "the current edition; keeps the bored-pile limit of item 8.2.1.2")},
});

// The foundation plan's sources (engine/planinputs.h, engine/plan.h): listed
// by the report with its plan section, and by the guide's chapter on the plan.
// A work without a date has the year "n.d." and "[s. d.]" in its ABNT form.
inline constexpr auto PlanSources = std::to_array<SourceRow>({
    {"Alva (2007)", "Alva, G. M. S.", "2007", "Projeto estrutural de blocos sobre estacas",
     "Santa Maria: Universidade Federal de Santa Maria (course notes)",
     "Santa Maria: Universidade Federal de Santa Maria, 2007. Notas de aula",
     QT_TRANSLATE_NOOP("tarvik::depth::Sources",
                       "the minimum spacing 2.5 D (driven precast) and 3 D (cast in place), "
                       "never under 0.60 m, as it reproduces NBR 6122; layouts of 5 and 6 "
                       "piles")},
    {"USP PEF0522", "Escola Politécnica da USP", "n.d.", "PEF0522: notas de aula (fundações)",
     "São Paulo: Escola Politécnica da Universidade de São Paulo (course notes), p. 89",
     "São Paulo: Escola Politécnica da Universidade de São Paulo, [s. d.]. Notas de aula, p. 89",
     QT_TRANSLATE_NOOP("tarvik::depth::Sources",
                       "3 piles on an equilateral triangle, 4 on a square; caps of more than 6 "
                       "piles to be avoided")},
    {"ABNT NBR 6118:2014", "Associação Brasileira de Normas Técnicas", "2014",
     "NBR 6118: Projeto de estruturas de concreto — Procedimento", "Rio de Janeiro: ABNT",
     "Rio de Janeiro: ABNT, 2014",
     QT_TRANSLATE_NOOP("tarvik::depth::Sources",
                       "the specific weight of reinforced concrete, 25 kN/m³ (item 8.2.2)")},
});

} // namespace tarvik::depth
