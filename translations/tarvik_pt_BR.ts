<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>tarvik</name>
    <message>
        <source>Allowable axial load of a pile from SPT blow counts by the Aoki-Velloso method.
Qt&apos;s standard window options (-style, -platform, -reverse, …) are accepted too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help on command-line options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A project (.tarvik), borehole CSV (.csv) or AGS4 (.ags) file to open in the capacity-by-depth window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::DepthWindowLoader</name>
    <message>
        <source>The capacity-by-depth window could not be loaded from %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::Language</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>tarvik::MainWindow</name>
    <message>
        <source>Pile diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity by &amp;depth…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inputs changed since the last Run; Run again (F5) to update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user guide could not be opened in a browser.
It is at:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::WholeFile</name>
    <message>
        <source>%1 GiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than %1, the largest file Tarvik reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is already open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a symbolic link to a file that does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system accepted no more data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file was written, but the folder could not be saved to the disk (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::BoreholeListModel</name>
    <message>
        <source>No layers yet: this borehole cannot be computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer %1, %2: %3. Results stop above it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished">N</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::BoreholeModel</name>
    <message>
        <source>The log stops above %1 (the soil mapping says so): the methods do not apply in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log stops above %1 (%2): the methods do not apply in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reads as a soil now: type it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No soil given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No N given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N must be 0 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation type="unfinished">&quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>Read from &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the imported file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer %1 covers %2 to %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth (m)</source>
        <translation type="unfinished">Profundidade (m)</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation type="unfinished">Solo</translation>
    </message>
    <message>
        <source>N (blows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit soil of layer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit N of layer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename borehole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows after layer %1 were left out: a borehole has at most %1 layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layer %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished">N</translation>
    </message>
    <message>
        <source>columns to the right of N were left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear cells</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::CapacityChartView</name>
    <message>
        <source>Allowable load against depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target load</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::CapacityText</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>The borehole has no layers.</source>
        <translation>A sondagem não tem camadas.</translation>
    </message>
    <message>
        <source>A borehole has at most %1 layers.</source>
        <translation>Uma sondagem tem no máximo %1 camadas.</translation>
    </message>
    <message>
        <source>Layer %1: soil code %2 is none of the %3 soils.</source>
        <translation>Camada %1: o código de solo %2 não é nenhum dos %3 solos.</translation>
    </message>
    <message>
        <source>Layer %1: N must be a number of 0 or more.</source>
        <translation>Camada %1: N deve ser um número igual ou maior que 0.</translation>
    </message>
    <message>
        <source>The pile section needs its size (or perimeter U and area Ap) above 0.</source>
        <translation>A seção da estaca precisa de dimensão (ou de perímetro U e área da ponta Ap) maior que 0.</translation>
    </message>
    <message>
        <source>The safety factor FS must be above 0.</source>
        <translation>O fator de segurança FS deve ser maior que 0.</translation>
    </message>
    <message>
        <source>No method is chosen: choose at least one.</source>
        <translation>Nenhum método escolhido: escolha pelo menos um.</translation>
    </message>
    <message>
        <source>The N cap must be above 0.</source>
        <translation>O limite de N deve ser maior que 0.</translation>
    </message>
    <message>
        <source>The structural working load must be above 0 kN.</source>
        <translation>A carga estrutural admissível deve ser maior que 0 kN.</translation>
    </message>
    <message>
        <source>The 1975 factors have no pair for %1 piles: choose the current factors, or a %2 pile.</source>
        <translation>Os fatores de 1975 não têm par para estacas %1: escolha os fatores atuais ou uma estaca %2.</translation>
    </message>
    <message>
        <source>%1 piles with the current factors need a diameter or side (F1 = %2 + D/%3): give it, or choose the 1975 factors.</source>
        <translation>O tipo de estaca %1, com os fatores atuais, precisa do diâmetro ou do lado (F1 = %2 + D/%3): informe-o ou escolha os fatores de 1975.</translation>
    </message>
    <message>
        <source>The pile is so large that the results leave the range of numbers.</source>
        <translation>A estaca é tão grande que os resultados saem da faixa dos números.</translation>
    </message>
    <message>
        <source>Layer %1: N %2 is too large: the results leave the range of numbers.</source>
        <translation>Camada %1: N %2 é grande demais: os resultados saem da faixa dos números.</translation>
    </message>
    <message>
        <source>The safety factor FS %1 is too small: the allowable loads leave the range of numbers.</source>
        <translation>O fator de segurança FS %1 é pequeno demais: as cargas admissíveis saem da faixa dos números.</translation>
    </message>
    <message>
        <source>The results could not be computed.</source>
        <translation>Não foi possível calcular os resultados.</translation>
    </message>
    <message>
        <source>no row at %1 m</source>
        <translation>sem linha a %1 m</translation>
    </message>
    <message>
        <source>no row at %1 and %2 m</source>
        <translation>sem linha a %1 e %2 m</translation>
    </message>
    <message>
        <source>%1: the source gives no point coefficient for a tip in %2: %3.</source>
        <translation>%1: a referência não dá coeficiente de ponta para a ponta em %2: %3.</translation>
    </message>
    <message>
        <source>%1: the current F1/F2 table (Cintra and Aoki 2010) has no value for the pile type %2: not computed.</source>
        <translation>%1: a tabela atual de F1/F2 (Cintra e Aoki 2010) não tem valor para o tipo de estaca %2: não calculado.</translation>
    </message>
    <message>
        <source>%1: Décourt (1996) gives no alpha and beta for the pile type %2: not computed.</source>
        <translation>%1: Décourt (1996) não dá alfa e beta para o tipo de estaca %2: não calculado.</translation>
    </message>
    <message>
        <source>%1: the pile type %2 is none of the method&apos;s families (precast concrete and steel, Franki, bored, root): not computed.</source>
        <translation>%1: o tipo de estaca %2 não pertence a nenhuma das famílias do método (pré-moldada de concreto e metálica, Franki, escavada, raiz): não calculado.</translation>
    </message>
    <message>
        <source>%1: not computed.</source>
        <translation>%1: não calculado.</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::DepthDocument</name>
    <message>
        <source>New borehole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove borehole %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change pile and method settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change target load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change soil mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change project properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results: %1 does not read as a number yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results: %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer %1 (%2 to %1 m), %3: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished">N</translation>
    </message>
    <message>
        <source>The borehole has no layers yet: paste a log copied from a spreadsheet (Ctrl+V) or add layers (Ctrl+L).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results: there is no readable layer above it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 results: %2 %3 does not use those factors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 results: %2 %3 do not use those factors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results are computed from the layers above it only (down to %1 m).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layer %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no layers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer %1, %2: %3. The results come from the layers above it only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borehole %1, layer %2, %3: %4.
Correct the cell first: nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borehole %1 has no layers: give it some or remove it. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borehole %1: %2
Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the boreholes of the site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No site values: %1 does not read as a number yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 site values: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No site values: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (layer %2, %3: %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (no layers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No site values: no borehole of the site can be computed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::DepthReport</name>
    <message>
        <source>Governing allowable load (kN)</source>
        <translation>Carga admissível determinante (kN)</translation>
    </message>
    <message>
        <source>Tip depth (m)</source>
        <translation>Profundidade da ponta (m)</translation>
    </message>
    <message>
        <source>Target %1 kN</source>
        <translation>Carga de projeto %1 kN</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::DepthText</name>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number here: the decimal separator is &quot;%2&quot;</source>
        <translation>&quot;%1&quot; não é um número aqui: o separador decimal é &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; looks like a refusal (blows/cm); give the blow count N</source>
        <translation>&quot;%1&quot; parece um impenetrável (golpes/cm); informe o número de golpes N</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number</source>
        <translation>&quot;%1&quot; não é um único número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of range</source>
        <translation>&quot;%1&quot; está fora da faixa</translation>
    </message>
    <message>
        <source>no test</source>
        <translation>sem ensaio</translation>
    </message>
    <message>
        <source>Ground level: %1 m</source>
        <translation>Cota do terreno: %1 m</translation>
    </message>
    <message>
        <source>Coordinates: x %1 m, y %2 m</source>
        <translation>Coordenadas: x %1 m, y %2 m</translation>
    </message>
    <message>
        <source>Coordinates: x %1 m</source>
        <translation>Coordenadas: x %1 m</translation>
    </message>
    <message>
        <source>Coordinates: y %1 m</source>
        <translation>Coordenadas: y %1 m</translation>
    </message>
    <message>
        <source>Final depth: %1 m</source>
        <translation>Profundidade final: %1 m</translation>
    </message>
    <message>
        <source>Water: %1 m below ground level</source>
        <translation>Nível d&apos;água: %1 m abaixo do terreno</translation>
    </message>
    <message>
        <source>%1 reaches %2 kN at %3 m</source>
        <translation>%1 atinge %2 kN a %3 m</translation>
    </message>
    <message>
        <source>%1 at %3 m</source>
        <translation>%1 a %3 m</translation>
    </message>
    <message>
        <source>, falls below at %1 m</source>
        <translation>, cai abaixo a %1 m</translation>
    </message>
    <message>
        <source>, falls below between %1 and %2 m</source>
        <translation>, cai abaixo entre %1 e %2 m</translation>
    </message>
    <message>
        <source> and at %1 m</source>
        <translation> e a %1 m</translation>
    </message>
    <message>
        <source> and between %1 and %2 m</source>
        <translation> e entre %1 e %2 m</translation>
    </message>
    <message>
        <source>, recommended %1 m</source>
        <translation>, recomendado %1 m</translation>
    </message>
    <message>
        <source>, but not again at %1 m</source>
        <translation>, mas não de novo a %1 m</translation>
    </message>
    <message>
        <source>, but not again between %1 and %2 m</source>
        <translation>, mas não de novo entre %1 e %2 m</translation>
    </message>
    <message>
        <source> nor at %1 m</source>
        <translation> nem a %1 m</translation>
    </message>
    <message>
        <source> nor between %1 and %2 m</source>
        <translation> nem entre %1 e %2 m</translation>
    </message>
    <message>
        <source>, and no tip keeps it for the %1 m below</source>
        <translation>, e nenhuma ponta a mantém nos %1 m abaixo</translation>
    </message>
    <message>
        <source>%1 does not reach %2 kN within %3 m</source>
        <translation>%1 não atinge %2 kN até %3 m</translation>
    </message>
    <message>
        <source>%1 does not reach it within %2 m</source>
        <translation>%1 não a atinge até %2 m</translation>
    </message>
    <message>
        <source>Pile type: %1</source>
        <translation>Tipo de estaca: %1</translation>
    </message>
    <message>
        <source>Section: circle, diameter D = %1 m</source>
        <translation>Seção: circular, diâmetro D = %1 m</translation>
    </message>
    <message>
        <source>Section: square, side B = %1 m</source>
        <translation>Seção: quadrada, lado B = %1 m</translation>
    </message>
    <message>
        <source>Section: perimeter U = %1 m, point area Ap = %2 m²</source>
        <translation>Seção: perímetro U = %1 m, área da ponta Ap = %2 m²</translation>
    </message>
    <message>
        <source>Diameter or side: %1 m</source>
        <translation>Diâmetro ou lado: %1 m</translation>
    </message>
    <message>
        <source>U = %1 m, Ap = %2 m²</source>
        <translation>U = %1 m, Ap = %2 m²</translation>
    </message>
    <message>
        <source>Global safety factor FS: %1</source>
        <translation>Fator de segurança global FS: %1</translation>
    </message>
    <message>
        <source>Methods: %1</source>
        <translation>Métodos: %1</translation>
    </message>
    <message>
        <source>%1 point N: %2</source>
        <translation>%1, N da ponta: %2</translation>
    </message>
    <message>
        <source>at the tip (layer L)</source>
        <translation>na ponta (camada L)</translation>
    </message>
    <message>
        <source>the layer below the tip (L + 1)</source>
        <translation>a camada abaixo da ponta (L + 1)</translation>
    </message>
    <message>
        <source>%1 F1/F2: %2</source>
        <translation>%1, F1/F2: %2</translation>
    </message>
    <message>
        <source>current values</source>
        <translation>valores atuais</translation>
    </message>
    <message>
        <source>1975 pairs</source>
        <translation>pares de 1975</translation>
    </message>
    <message>
        <source>%1 N cap: %2</source>
        <translation>%1, limite de N: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Base cleaning: specified and checked (the 1.25 Rl limit of NBR 6122 does not apply)</source>
        <translation>Limpeza da ponta: especificada e verificada (o limite das estacas escavadas, 1,25·Rl, da NBR 6122 não se aplica)</translation>
    </message>
    <message>
        <source>Base cleaning: not declared (allowable load at most 1.25 Rl, NBR 6122)</source>
        <translation>Limpeza da ponta: não declarada (carga admissível de no máximo 1,25·Rl, NBR 6122)</translation>
    </message>
    <message>
        <source>Structural working load: %1 kN</source>
        <translation>Carga estrutural admissível: %1 kN</translation>
    </message>
    <message>
        <source>Structural working load: not known, not checked</source>
        <translation>Carga estrutural admissível: não conhecida, não verificada</translation>
    </message>
    <message>
        <source>Layer i covers depth i−1 to i m and carries the SPT N measured at i m; a tip at L m sits in layer L. Loads in kN, lengths in m.</source>
        <translation>A camada i vai de i−1 a i m de profundidade e leva o N do SPT medido a i m; uma ponta a L m fica na camada L. Cargas em kN, comprimentos em m.</translation>
    </message>
    <message>
        <source>Aoki-Velloso: Rl = Σ U·(α/100)·K·N/F2·1 m over layers 1 to L; Rp = K·N·Ap/F1 with the K and N of the tip&apos;s layer L (or of the layer below it, as set); N capped as set in both; K in kPa, α in %; R = Rl + Rp; Pa = R/FS.</source>
        <translation>Aoki-Velloso: Rl = Σ U·(α/100)·K·N/F2·1 m nas camadas 1 a L; Rp = K·N·Ap/F1 com o K e o N da camada L da ponta (ou da camada abaixo dela, conforme configurado); N limitado conforme configurado em ambos; K em kPa, α em %; R = Rl + Rp; Pa = R/FS.</translation>
    </message>
    <message>
        <source>Décourt-Quaresma: Rp = α·C·Np·Ap with Np the mean N (uncapped) of the layers L−1, L and L+1 that exist; Rl = 10·(NL/3 + 1)·U·Σβ·1 m with NL the mean of N clipped to [3, cap] over layers 1 to L−2 (1 to L when L ≤ 2), the cap 50 for precast, steel, Franki, omega and bentonite-bored piles and 15 for Strauss, bored, CFA, root and injected piles; Pa = R/FS, and with partial factors Pa = Rp/4 + Rl/1.3. The point N rule, the factor set and the N cap above apply to Aoki-Velloso only.</source>
        <translation>Décourt-Quaresma: Rp = α·C·Np·Ap com Np a média de N (sem limite) das camadas L−1, L e L+1 existentes; Rl = 10·(NL/3 + 1)·U·Σβ·1 m com NL a média de N restrito a [3, limite] nas camadas 1 a L−2 (1 a L quando L ≤ 2), com limite 50 para estacas pré-moldadas, metálicas, Franki, ômega e escavadas com bentonita e 15 para estacas Strauss, escavadas, hélice contínua, raiz e injetadas; Pa = R/FS e, com fatores parciais, Pa = Rp/4 + Rl/1,3. A regra do N da ponta, o conjunto de fatores e o limite de N acima valem só para Aoki-Velloso.</translation>
    </message>
    <message>
        <source>Teixeira: Rp = α·Np·Ap with α (kPa) by the tip&apos;s soil and the pile family, Np the mean N of the tests from 4D above the tip to 1D below it; Rl = β·NL·U·L with β (kPa) by pile family, NL the mean N of layers 1 to L and L the metres of them that bear; no N cap, rows outside 4 &lt; N &lt; 40 flagged; Pa = R/FS, and for bored piles Pa = Rp/4 + Rl/1.5. A pile type or tip soil the method has no coefficient for gets no row.</source>
        <translation>Teixeira: Rp = α·Np·Ap com α (kPa) pelo solo da ponta e pela família da estaca, Np a média de N dos ensaios de 4D acima da ponta a 1D abaixo dela; Rl = β·NL·U·L com β (kPa) pela família da estaca, NL a média de N das camadas 1 a L e L os metros delas que resistem; sem limite de N, linhas fora de 4 &lt; N &lt; 40 marcadas; Pa = R/FS e, para estacas escavadas, Pa = Rp/4 + Rl/1,5. Um tipo de estaca ou solo da ponta para o qual o método não tem coeficiente não tem linha.</translation>
    </message>
    <message>
        <source>Sources: Aoki and Velloso (1975); Aoki (1985); Aoki and Alonso (1991); Velloso and Lopes, Fundações; Décourt and Quaresma (1978); Décourt (1982); Décourt (1996); Teixeira (1996); Cintra and Aoki, Fundações por estacas (2010). Practice varies in which N is taken at the point and in N caps: check the settings above against the rules you follow.</source>
        <translation>Referências: Aoki e Velloso (1975); Aoki (1985); Aoki e Alonso (1991); Velloso e Lopes, Fundações; Décourt e Quaresma (1978); Décourt (1982); Décourt (1996); Teixeira (1996); Cintra e Aoki, Fundações por estacas (2010). A prática varia quanto ao N tomado na ponta e aos limites de N: confira as configurações acima com as regras que você segue.</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::DepthWindow</name>
    <message>
        <source>Capacity by depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new project in a window of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a project, CSV or AGS4 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Boreholes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the boreholes of a CSV, AGS4 or project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Results as &amp;CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the results of every borehole to a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;PDF Report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the design report of the project or of the current borehole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project P&amp;roperties…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the project&apos;s title block: client, job number, site, engineer, checker, revision and date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this window&apos;s chapter of the user guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the edit last undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selected cells as tab-separated text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste soil and N columns copied from a spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Cell&amp;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the selected soil and N cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a layer at the bottom of the borehole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remo&amp;ve Last Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the bottom layer of the borehole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Borehole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an empty borehole to the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Bore&amp;hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the current borehole from the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target load depths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results per tip depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results per tip &amp;depth (kN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borehole</source>
        <translation type="unfinished">Sondagem</translation>
    </message>
    <message>
        <source>S&amp;ite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boreholes</source>
        <translation type="unfinished">Sondagens</translation>
    </message>
    <message>
        <source>B&amp;oreholes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Borehole name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borehole name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La&amp;yers (soil of each metre, N at its bottom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site investigation: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers of borehole %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A borehole needs a name: the name was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Borehole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another borehole of this project is already named %1: the name was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste goes into the borehole table: click a cell first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some pasted cells could not be read:
%1

They are marked in the table; results stop above the first of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (imported)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] — Capacity by depth — Tarvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvik projects (*.tarvik)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… and more errors, not listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2
Any earlier file there is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user guide could not be opened in a browser.
It is at:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects and boreholes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Boreholes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borehole files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Results as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::DesktopDepthPrompts</name>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 boreholes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import boreholes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2 boreholes. Import:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current borehole (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report &amp;shows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report &amp;language:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::FileFormats</name>
    <message>
        <source>Borehole CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AGS4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvik projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::Governing</name>
    <message>
        <source>R/FS</source>
        <translation>R/FS</translation>
    </message>
    <message>
        <source>partial factors</source>
        <translation>fatores parciais</translation>
    </message>
    <message>
        <source>1.25 Rl (bored)</source>
        <translation>1,25·Rl (escavada)</translation>
    </message>
    <message>
        <source>structural</source>
        <translation>estrutural</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::ImportSummaryDialog</name>
    <message>
        <source>Import %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n borehole(s) read</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n error(s): each refuses its borehole; the others are imported)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… and more errors, not listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Details:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These soil texts name none of the soils. Choose what each is, for this and later imports of the project; a text left unmapped refuses its borehole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(leave unmapped)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::LayerFlags</name>
    <message>
        <source>extrapolated</source>
        <translation>extrapolado</translation>
    </message>
    <message>
        <source>N extrapolated from an incomplete test: blows x 300 mm / penetration</source>
        <translation>N extrapolado de um ensaio incompleto: golpes x 300 mm / penetração</translation>
    </message>
    <message>
        <source>interpolated</source>
        <translation>interpolado</translation>
    </message>
    <message>
        <source>No test in this metre: N interpolated between the tests above and below</source>
        <translation>Sem ensaio neste metro: N interpolado entre os ensaios acima e abaixo</translation>
    </message>
    <message>
        <source>no test</source>
        <translation>sem ensaio</translation>
    </message>
    <message>
        <source>No test in this metre and none near enough: no shaft resistance, not a tip</source>
        <translation>Sem ensaio neste metro nem próximo o bastante: sem atrito lateral, não serve de ponta</translation>
    </message>
    <message>
        <source>lower of two</source>
        <translation>menor de dois</translation>
    </message>
    <message>
        <source>Two tests in this metre: the lower N is used</source>
        <translation>Dois ensaios neste metro: usa-se o menor N</translation>
    </message>
    <message>
        <source>sank</source>
        <translation>afundou</translation>
    </message>
    <message>
        <source>The sampler sank under the weight of the rods and hammer: N = 0</source>
        <translation>O amostrador afundou sob o peso das hastes e do martelo: N = 0</translation>
    </message>
    <message>
        <source>described</source>
        <translation>descrito</translation>
    </message>
    <message>
        <source>Soil read from the description</source>
        <translation>Solo lido da descrição</translation>
    </message>
    <message>
        <source>mapped</source>
        <translation>mapeado</translation>
    </message>
    <message>
        <source>Soil from the project&apos;s soil mapping</source>
        <translation>Solo do mapeamento de solos do projeto</translation>
    </message>
    <message>
        <source>taken as soil</source>
        <translation>tomado como solo</translation>
    </message>
    <message>
        <source>A stratum outside the soils, taken as the soil shown</source>
        <translation>Um estrato fora dos solos, tomado como o solo indicado</translation>
    </message>
    <message>
        <source>no resistance</source>
        <translation>sem resistência</translation>
    </message>
    <message>
        <source>A stratum that bears nothing (made ground, peat ...): no shaft resistance, not a tip</source>
        <translation>Um estrato que não resiste (aterro, turfa ...): sem atrito lateral, não serve de ponta</translation>
    </message>
    <message>
        <source>recoded</source>
        <translation>recodificado</translation>
    </message>
    <message>
        <source>Read from text that was not UTF-8, as Windows-1252: check its accents</source>
        <translation>Lido de um texto que não era UTF-8, como Windows-1252: confira os acentos</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::LoadDepthChart</name>
    <message>
        <source>Governing allowable load (kN)</source>
        <translation type="unfinished">Carga admissível determinante (kN)</translation>
    </message>
    <message>
        <source>Tip depth (m)</source>
        <translation type="unfinished">Profundidade da ponta (m)</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::PilePanel</name>
    <message>
        <source>Pile and methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pile &amp;type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pile type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle, diameter D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square, side B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter U and area Ap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sectio&amp;n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si&amp;ze D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter D in metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter &amp;U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter U in metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point &amp;area Ap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point area Ap in square metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety factor F&amp;S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global safety factor FS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the tip (layer L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below the tip (layer L + 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point N &amp;rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 point N rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1975 (six-layer window)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1/F2 fa&amp;ctors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 factor set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;p N at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cap N (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N cap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base c&amp;leaning specified and checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base cleaning specified and checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pile&apos;s structural working load, from the producer&apos;s catalogue or the structural design. Leave it empty when it is not known: the structural load is then not checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structural &amp;working load (kN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structural working load in kN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tar&amp;get load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a target load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target load in kN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> m below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recommended length is the shortest whose governing allowable load reaches the target and stays at or above it for every deeper tip down to this depth below it (or the end of the log).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep target for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth below the recommended tip that must keep the target, in metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it must be above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si&amp;ze B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side B in metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si&amp;ze D or B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter or side in metres, 0 when not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NBR 6122 (ABNT 2010, item 8.2.1.2): the allowable load of a bored pile is at most 1.25 times its shaft resistance at failure (1.25 Rl) unless the base cleaning is specified and checked. Tick this only when it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only for bored types: NBR 6122 (ABNT 2010, item 8.2.1.2) limits their allowable load to 1.25 Rl unless the base cleaning is specified and checked; this pile type has no such limit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::PileTypes</name>
    <message>
        <source>Precast concrete</source>
        <translation>Pré-moldada de concreto</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Metálica</translation>
    </message>
    <message>
        <source>Franki</source>
        <translation>Franki</translation>
    </message>
    <message>
        <source>Bored</source>
        <translation>Escavada</translation>
    </message>
    <message>
        <source>Continuous flight auger (CFA)</source>
        <translation>Hélice contínua</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Raiz</translation>
    </message>
    <message>
        <source>Omega</source>
        <translation>Ômega</translation>
    </message>
    <message>
        <source>Strauss</source>
        <translation>Strauss</translation>
    </message>
    <message>
        <source>Bored with bentonite</source>
        <translation>Escavada com bentonita</translation>
    </message>
    <message>
        <source>Injected under high pressure</source>
        <translation>Injetada sob alta pressão</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::Project</name>
    <message>
        <source>%1: the project was not saved (%2); any earlier file there is unchanged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::ProjectPropertiesDialog</name>
    <message>
        <source>Project Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project&apos;s name, as the report&apos;s title block and running header give it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lient:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Job number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given in every page&apos;s running header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Site address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Engineer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hecker:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Revision:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given in every page&apos;s footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As it is to be printed; left empty, the report gives the day it is written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These fields fill the title block of the PDF report and are saved with the project.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::ProjectReport</name>
    <message>
        <source>Pile capacity by depth: design report</source>
        <translation>Capacidade de carga por profundidade: relatório de projeto</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Job number</source>
        <translation>Número do trabalho</translation>
    </message>
    <message>
        <source>Site address</source>
        <translation>Endereço da obra</translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation>Engenheiro</translation>
    </message>
    <message>
        <source>Checker</source>
        <translation>Verificador</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisão</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 · Job %2</source>
        <translation>%1 · Trabalho %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Target load: %1 kN</source>
        <translation>Carga de projeto: %1 kN</translation>
    </message>
    <message>
        <source>No target load is set: no length is recommended.</source>
        <translation>Nenhuma carga de projeto definida: nenhum comprimento é recomendado.</translation>
    </message>
    <message>
        <source>The recommended length is the shortest tip depth at which the governing allowable load reaches the target and stays at or above it for every deeper tip down to %1 m below (or the end of the log). A borehole&apos;s governing load at a depth is the smallest of its methods&apos;; the site&apos;s is the smallest over the methods of its characteristic values (the safe side).</source>
        <translation>O comprimento recomendado é a menor profundidade da ponta em que a carga admissível determinante atinge a carga de projeto e se mantém igual ou acima dela em toda ponta mais profunda até %1 m abaixo (ou até o fim do perfil). A carga determinante de uma sondagem numa profundidade é a menor entre as de seus métodos; a do terreno é a menor, entre os métodos, das obtidas de seus valores característicos (a favor da segurança).</translation>
    </message>
    <message>
        <source>Borehole</source>
        <translation>Sondagem</translation>
    </message>
    <message>
        <source>First reached (m)</source>
        <translation>Primeira profundidade que atinge (m)</translation>
    </message>
    <message>
        <source>Recommended length (m)</source>
        <translation>Comprimento recomendado (m)</translation>
    </message>
    <message>
        <source>Governing allowable load (kN)</source>
        <translation>Carga admissível determinante (kN)</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Criterion</source>
        <translation>Critério</translation>
    </message>
    <message>
        <source>Site (boreholes: %1)</source>
        <translation>Terreno (sondagens: %1)</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>não atinge</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Nenhum.</translation>
    </message>
    <message>
        <source>%1, at %2 m: %3.</source>
        <translation>%1, a %2 m: %3.</translation>
    </message>
    <message>
        <source>Borehole %1 is left out of this report: %2</source>
        <translation>A sondagem %1 fica fora deste relatório: %2</translation>
    </message>
    <message>
        <source>%1: at the recommended length the governing criterion is %2 (%3).</source>
        <translation>%1: no comprimento recomendado, o critério determinante é %2 (%3).</translation>
    </message>
    <message>
        <source>The factor of safety %1 is below 2.0, the value NBR 6122 gives for semi-empirical methods.</source>
        <translation>O fator de segurança %1 está abaixo de 2,0, o valor que a NBR 6122 indica para métodos semiempíricos.</translation>
    </message>
    <message>
        <source>The site&apos;s characteristic values are not computed: %1</source>
        <translation>Os valores característicos do terreno não foram calculados: %1</translation>
    </message>
    <message>
        <source>%1: the target is first reached at %2 m but the governing load falls below it again deeper; %3 m is recommended.</source>
        <translation>%1: a carga de projeto é atingida primeiro a %2 m, mas a carga determinante volta a ficar abaixo dela mais fundo; recomenda-se %3 m.</translation>
    </message>
    <message>
        <source>Site: characteristic values</source>
        <translation>Terreno: valores característicos</translation>
    </message>
    <message>
        <source>For each method and tip depth, from the %1 boreholes computed: n boreholes reach the depth; Rc,k = min(R mean / ξ1, R min / ξ2) with ξ1 and ξ2 of NBR 6122 for n; Pa = Rc,k / FS; Rc,d = Rc,k / %2. The other criteria apply to the characteristic shaft and point values the same way; the smallest governs. Loads in kN.</source>
        <translation>Para cada método e profundidade da ponta, a partir das %1 sondagens calculadas: n sondagens atingem a profundidade; Rc,k = min(R médio / ξ1, R mín / ξ2) com ξ1 e ξ2 da NBR 6122 para n; Pa = Rc,k / FS; Rc,d = Rc,k / %2. Os demais critérios se aplicam da mesma forma aos valores característicos do fuste e da ponta; o menor determina. Cargas em kN.</translation>
    </message>
    <message>
        <source>Tip (m)</source>
        <translation>Ponta (m)</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>R mean</source>
        <translation>R médio</translation>
    </message>
    <message>
        <source>R min</source>
        <translation>R mín</translation>
    </message>
    <message>
        <source>ξ1</source>
        <translation>ξ1</translation>
    </message>
    <message>
        <source>ξ2</source>
        <translation>ξ2</translation>
    </message>
    <message>
        <source>Rc,k</source>
        <translation>Rc,k</translation>
    </message>
    <message>
        <source>Rc,k/FS</source>
        <translation>Rc,k/FS</translation>
    </message>
    <message>
        <source>Rc,d</source>
        <translation>Rc,d</translation>
    </message>
    <message>
        <source>Governing</source>
        <translation>Determinante</translation>
    </message>
    <message>
        <source>Site: governing allowable load against depth</source>
        <translation>Terreno: carga admissível determinante por profundidade</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Terreno</translation>
    </message>
    <message>
        <source>Borehole range</source>
        <translation>Faixa das sondagens</translation>
    </message>
    <message>
        <source>Boreholes</source>
        <translation>Sondagens</translation>
    </message>
    <message>
        <source>Borehole %1</source>
        <translation>Sondagem %1</translation>
    </message>
    <message>
        <source>%1: log as read</source>
        <translation>%1: perfil como lido</translation>
    </message>
    <message>
        <source>Depth (m)</source>
        <translation>Profundidade (m)</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>%1: %2 (kN)</source>
        <translation>%1: %2 (kN)</translation>
    </message>
    <message>
        <source>Soil at tip</source>
        <translation>Solo na ponta</translation>
    </message>
    <message>
        <source>Rl</source>
        <translation>Rl</translation>
    </message>
    <message>
        <source>Rp</source>
        <translation>Rp</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>R/FS</source>
        <translation>R/FS</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Parciais</translation>
    </message>
    <message>
        <source>1.25 Rl</source>
        <translation>1,25·Rl</translation>
    </message>
    <message>
        <source>Structural</source>
        <translation>Estrutural</translation>
    </message>
    <message>
        <source>%1: governing allowable load against depth</source>
        <translation>%1: carga admissível determinante por profundidade</translation>
    </message>
    <message>
        <source>%1: no row at any tip depth.</source>
        <translation>%1: nenhuma linha em nenhuma profundidade da ponta.</translation>
    </message>
    <message>
        <source>Conventions and sources</source>
        <translation>Convenções e referências</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Referências</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>no borehole could be computed.</source>
        <translation>nenhuma sondagem pôde ser calculada.</translation>
    </message>
    <message>
        <source>the site&apos;s computation gave no values for these boreholes.</source>
        <translation>o cálculo do terreno não deu valores para estas sondagens.</translation>
    </message>
    <message>
        <source>Symbols: Rl shaft friction, Rp point resistance, R = Rl + Rp ultimate capacity, Pa allowable load, FS factor of safety.</source>
        <translation>Símbolos: Rl atrito lateral, Rp resistência de ponta, R = Rl + Rp carga de ruptura, Pa carga admissível, FS fator de segurança.</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::ResultsModel</name>
    <message>
        <source>Tip (m)</source>
        <translation type="unfinished">Ponta (m)</translation>
    </message>
    <message>
        <source>Soil at tip</source>
        <translation type="unfinished">Solo na ponta</translation>
    </message>
    <message>
        <source>N at tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa partial (kN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa 1.25 Rl (kN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa structural (kN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Governs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structural load not checked: no structural working load is given for the pile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 kN</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Recommended length for the target: the smallest governing load of the methods reaches it here and keeps it down to %n m below (or the end of the log)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First tip that reaches the target; a deeper tip within %n m falls below it</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Above the cap of %1: the methods that read the cap use %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Governs: the smallest allowable load of the criteria that apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No row: no tip is placed in a layer that bears nothing or has no test near</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No row: the point needs a layer below the tip that has a test and bears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R/FS</source>
        <translation type="unfinished">R/FS</translation>
    </message>
    <message>
        <source>NBR 6122 (ABNT 2010, item 8.2.1.2): a bored pile carries at most 1.25 times its shaft resistance Rl unless the base cleaning is specified and checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pile&apos;s structural working load, as given in the pile panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The criterion whose allowable load is the smallest: R/FS, partial factors, 1.25 Rl (bored) or structural</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::RowWarnings</name>
    <message>
        <source>N capped</source>
        <translation>N limitado</translation>
    </message>
    <message>
        <source>An N this row uses is above the method&apos;s cap; the cap was applied</source>
        <translation>Um N usado nesta linha está acima do limite do método; o limite foi aplicado</translation>
    </message>
    <message>
        <source>N = 0 at tip</source>
        <translation>N = 0 na ponta</translation>
    </message>
    <message>
        <source>The point&apos;s N is 0</source>
        <translation>O N da ponta é 0</translation>
    </message>
    <message>
        <source>weaker below</source>
        <translation>mais fraca abaixo</translation>
    </message>
    <message>
        <source>The layer below the tip is weaker: the point bears on a layer that a softer one lies under</source>
        <translation>A camada abaixo da ponta é mais fraca: a ponta se apoia numa camada sob a qual há outra mais mole</translation>
    </message>
    <message>
        <source>log ends</source>
        <translation>fim do perfil</translation>
    </message>
    <message>
        <source>The log ends at the tip: the point mean has no N below it</source>
        <translation>O perfil termina na ponta: a média da ponta não tem N abaixo dela</translation>
    </message>
    <message>
        <source>outside range</source>
        <translation>fora da faixa</translation>
    </message>
    <message>
        <source>A mean N of this row is outside the method&apos;s range of validity (Teixeira: 4 &lt; N &lt; 40 for the point and the shaft)</source>
        <translation>Uma média de N desta linha está fora da faixa de validade do método (Teixeira: 4 &lt; N &lt; 40 para a ponta e o fuste)</translation>
    </message>
    <message>
        <source>soft clay</source>
        <translation>argila mole</translation>
    </message>
    <message>
        <source>The shaft crosses a clay with N below 3: Teixeira&apos;s method does not apply to precast piles floating in thick soft sensitive clays (N usually below 3)</source>
        <translation>O fuste atravessa uma argila com N abaixo de 3: o método de Teixeira não se aplica a estacas pré-moldadas flutuantes em espessas camadas de argilas moles sensíveis (N em geral abaixo de 3)</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SiteBoreholesDialog</name>
    <message>
        <source>Boreholes of the Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boreholes of one representative &amp;region form the site:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boreholes of the site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SiteChartView</name>
    <message>
        <source>Site allowable load against depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range of the boreholes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site (characteristic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boreholes</source>
        <translation type="unfinished">Sondagens</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SiteTableModel</name>
    <message>
        <source>Method</source>
        <translation type="unfinished">Método</translation>
    </message>
    <message>
        <source>Tip (m)</source>
        <translation type="unfinished">Ponta (m)</translation>
    </message>
    <message>
        <source>n</source>
        <translation type="unfinished">n</translation>
    </message>
    <message>
        <source>R mean (kN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R min (kN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ξ1</source>
        <translation type="unfinished">ξ1</translation>
    </message>
    <message>
        <source>ξ2</source>
        <translation type="unfinished">ξ2</translation>
    </message>
    <message>
        <source>Rk (kN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa = Rk/FS (kN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rd = Rk/γm (kN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Governing (kN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criterion</source>
        <translation type="unfinished">Critério</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SiteView</name>
    <message>
        <source>Site summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pic&amp;k Boreholes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site values per method and tip depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristic values per method and tip &amp;depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site of one borehole: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site of %1 boreholes: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rk = min(R mean / ξ1, R min / ξ2) over the boreholes that reach each depth (NBR 6122); Pa = Rk / FS with FS %1; Rd = Rk / %2. The site&apos;s governing load is the smallest over the methods.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site&apos;s governing load does not reach %1 kN at any depth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site&apos;s governing load reaches %1 kN at %2 m but does not stay at or above it for %3 m below any depth: no recommended length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended site length for %1 kN: %2 m (the governing load stays at or above the target for %3 m below).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended site length for %1 kN: %2 m. The governing load first reaches it at %3 m but falls below it again deeper; from %2 m it stays at or above it for %4 m below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out, as they cannot be computed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FS %1 is below 2.0, the factor NBR 6122 gives for semi-empirical methods.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SoilDelegate</name>
    <message>
        <source>Soil of layer %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SoilDescriptionText</name>
    <message>
        <source>sandy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clayey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>made ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>topsoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>organic soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gravel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cobbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>boulders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chalk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no soil is given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names none of the %2 soils: give a soil code (%3) or a soil&apos;s name or description in English or Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names two soils (%2, %3): choose one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not one of the %2 soils: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reads as %2, which is not one of the %3 soils</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::SoilMap</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no resistance</source>
        <translation type="unfinished">sem resistência</translation>
    </message>
    <message>
        <source>log stops</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvik::depth::Soils</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Areia</translation>
    </message>
    <message>
        <source>Silty sand</source>
        <translation>Areia siltosa</translation>
    </message>
    <message>
        <source>Silty clayey sand</source>
        <translation>Areia silto-argilosa</translation>
    </message>
    <message>
        <source>Clayey sand</source>
        <translation>Areia argilosa</translation>
    </message>
    <message>
        <source>Clayey silty sand</source>
        <translation>Areia argilo-siltosa</translation>
    </message>
    <message>
        <source>Silt</source>
        <translation>Silte</translation>
    </message>
    <message>
        <source>Sandy silt</source>
        <translation>Silte arenoso</translation>
    </message>
    <message>
        <source>Sandy clayey silt</source>
        <translation>Silte areno-argiloso</translation>
    </message>
    <message>
        <source>Clayey silt</source>
        <translation>Silte argiloso</translation>
    </message>
    <message>
        <source>Clayey sandy silt</source>
        <translation>Silte argilo-arenoso</translation>
    </message>
    <message>
        <source>Clay</source>
        <translation>Argila</translation>
    </message>
    <message>
        <source>Sandy clay</source>
        <translation>Argila arenosa</translation>
    </message>
    <message>
        <source>Sandy silty clay</source>
        <translation>Argila areno-siltosa</translation>
    </message>
    <message>
        <source>Silty clay</source>
        <translation>Argila siltosa</translation>
    </message>
    <message>
        <source>Silty sandy clay</source>
        <translation>Argila silto-arenosa</translation>
    </message>
</context>
<context>
    <name>tarvik::depth::Sources</name>
    <message>
        <source>Aoki-Velloso method; K and α by soil; the 1975 F1 and F2</source>
        <translation>método Aoki-Velloso; K e α por solo; F1 e F2 de 1975</translation>
    </message>
    <message>
        <source>the later F1 and F2 of Aoki-Velloso (as the guide&apos;s methods chapter gives them)</source>
        <translation>os F1 e F2 posteriores de Aoki-Velloso (como o capítulo de métodos do guia os apresenta)</translation>
    </message>
    <message>
        <source>Décourt-Quaresma method; C by soil</source>
        <translation>método Décourt-Quaresma; C por solo</translation>
    </message>
    <message>
        <source>the cap on N in Décourt-Quaresma&apos;s shaft mean by pile type</source>
        <translation>o limite de N na média do fuste de Décourt-Quaresma por tipo de estaca</translation>
    </message>
    <message>
        <source>α and β of Décourt-Quaresma by pile type; the partial factors Rp/4 + Rl/1.3</source>
        <translation>α e β de Décourt-Quaresma por tipo de estaca; os fatores parciais Rp/4 + Rl/1,3</translation>
    </message>
    <message>
        <source>Teixeira method; α by soil and pile family, β by pile family; partial factors of bored piles</source>
        <translation>método Teixeira; α por solo e família de estaca, β por família de estaca; fatores parciais das estacas escavadas</translation>
    </message>
    <message>
        <source>worked examples; coefficient tables of the methods as transcribed</source>
        <translation>exemplos resolvidos; tabelas de coeficientes dos métodos, conforme transcritas</translation>
    </message>
    <message>
        <source>coefficient tables of the methods as transcribed</source>
        <translation>tabelas de coeficientes dos métodos, conforme transcritas</translation>
    </message>
    <message>
        <source>the bored-pile limit 1.25 Rl (item 8.2.1.2); the characteristic resistance of a site (ξ1, ξ2); the factors of safety</source>
        <translation>o limite das estacas escavadas (1,25·Rl, item 8.2.1.2); a resistência característica de um terreno (ξ1, ξ2); os fatores de segurança</translation>
    </message>
    <message>
        <source>the current edition; keeps the bored-pile limit of item 8.2.1.2</source>
        <translation>a edição atual; mantém o limite das estacas escavadas do item 8.2.1.2</translation>
    </message>
</context>
</TS>
